#pragma once
// The device's own preference store (the platform's shared preferences), where
// the consent platform leaves its strings. Separate from the game's key-value
// store.
#include <optional>
#include <string>

namespace eng {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    std::string GetString(const std::string& key, const std::string& fallback) const {
        return GetString(key).value_or(fallback);
    }
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;
};

}  // namespace eng
