/*
 * Passes preference calls on to the key-value store; reads check HasKey first, so an absent key
 * gives nullopt.
 */
#include "engine/services/KeyValuePreferenceStore.h"

namespace eng {

std::optional<std::string> KeyValuePreferenceStore::GetString(const std::string& key) const {
    if (!store_.HasKey(key)) return std::nullopt;
    return store_.GetString(key);
}

void KeyValuePreferenceStore::SetString(const std::string& key, const std::string& value) {
    store_.SetString(key, value);
}

void KeyValuePreferenceStore::Remove(const std::string& key) { store_.DeleteKey(key); }

}  // namespace eng
