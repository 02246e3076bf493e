/*
 * Loads a JSON object of strings into a map at construction, then answers reads from memory and
 * rewrites the whole file after a change. Edits made to the file by others while the store lives
 * are not seen, and the next save replaces them.
 */
#include "engine/services/JsonPreferenceStore.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace eng {

using json = nlohmann::json;

JsonPreferenceStore::JsonPreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error yields a discarded value, handled below together with
    // valid JSON that is not an object, such as an array.
    const json root = json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        // Kept, not overwritten by the next save: it may still be read by hand.
        std::filesystem::path aside = file_;
        aside += ".damaged-" + std::to_string(std::time(nullptr));
        // The stamp counts whole seconds, so if that name is taken the file gets "-1", then "-2",
        // and does not replace an earlier one.
        for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
            aside = file_;
            aside += ".damaged-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n);
        }
        std::filesystem::rename(file_, aside, ec);
        Log::Error("Device preferences: " + file_.string() + " is damaged; " +
                   (ec ? "it cannot be moved aside (" + ec.message() + ")" : "kept as " + aside.string()) +
                   ", starting empty");
        return;
    }
    for (const auto& [key, value] : root.items()) {
        // Entries that are not strings are left out, so GetString reports them as absent.
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

std::optional<std::string> JsonPreferenceStore::GetString(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void JsonPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}

void JsonPreferenceStore::Remove(const std::string& key) {
    // Removing an absent key does not touch the file.
    if (values_.erase(key) > 0) Save();
}

void JsonPreferenceStore::Save() const {
    json root = json::object();
    for (const auto& [key, value] : values_) root[key] = value;
    // By default dump throws on invalid UTF-8; with replace, U+FFFD is written for the bad bytes.
    const std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Flushed to the disk before it replaces the old file, so a power cut
    // leaves one whole version.
    if (!AtomicFile::Write(file_.string(), text)) Log::Error("Device preferences: cannot write " + file_.string());
}

}  // namespace eng
