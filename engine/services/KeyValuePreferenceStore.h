#pragma once
// On iOS the consent platform's strings live in the same user defaults that
// the engine's key-value store reads, so the game finds them there. This store
// writes into that key-value file.
#include <string>

#include "engine/services/PreferenceStore.h"
#include "engine/storage/KeyValueStore.h"

namespace eng {

class KeyValuePreferenceStore final : public PreferenceStore {
public:
    // The key-value file of the game in `directory` (its default file name).
    explicit KeyValuePreferenceStore(const std::string& directory) : store_(directory) {}

    std::optional<std::string> GetString(const std::string& key) const override;
    using PreferenceStore::GetString;
    void SetString(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;

private:
    KeyValueStore store_;
};

}  // namespace eng
