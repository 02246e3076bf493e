#include "engine/services/JsonPreferenceStore.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

using json = nlohmann::json;

JsonPreferenceStore::JsonPreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const json root = json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Device preferences: " + file_.string() + " is damaged; starting empty");
        return;
    }
    for (const auto& [key, value] : root.items()) {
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
    if (values_.erase(key) > 0) Save();
}

void JsonPreferenceStore::Save() const {
    json root = json::object();
    for (const auto& [key, value] : values_) root[key] = value;
    const std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            Log::Error("Device preferences: cannot write " + temp.string());
            return;
        }
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) Log::Error("Device preferences: cannot replace " + file_.string() + ": " + ec.message());
}

}  // namespace eng
