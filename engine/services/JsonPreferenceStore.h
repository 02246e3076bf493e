#pragma once
// A preference store kept as one small JSON object in a file. Every write
// replaces the file atomically (temporary file, then rename), so a crash
// leaves either the old or the new content.
#include <filesystem>
#include <map>

#include "engine/services/PreferenceStore.h"

namespace eng {

class JsonPreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* kFileName = "device_preferences.json";

    // A missing file is an empty store; a damaged one is logged, renamed to
    // "<name>.damaged-<time>" next to it, and the store starts empty.
    explicit JsonPreferenceStore(std::filesystem::path file);

    std::optional<std::string> GetString(const std::string& key) const override;
    using PreferenceStore::GetString;
    void SetString(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;

    const std::filesystem::path& File() const { return file_; }

private:
    void Save() const;

    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
};

}  // namespace eng
