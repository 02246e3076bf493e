/*
 * Loads a sprite's description, not its pixels: the size comes from the PNG and the border from an
 * optional JSON file beside it. A rejected name, an unreadable image or malformed settings each
 * yield null with the reason in error.
 */
#include "engine/ui/Sprite.h"

#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"

namespace eng {
namespace {

// Names come from content; keep them inside the sprites folder.
bool IsPlainName(const std::string& name) {
    // Slashes after the first character are allowed, so "icons/star" names a sprite in a
    // subfolder, while "/icons/star" and "../star" are refused.
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// Optional settings next to the image: {"border": [left, bottom, right, top]}
// for nine-sliced drawing.
bool ReadSidecar(const std::string& path, Sprite& s, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    // Having no settings file is normal and leaves the border at its default.
    if (!in) return true;
    // The last two arguments turn exceptions off and permit comments in the file; a syntax error
    // comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false, true);
    if (j.is_discarded() || !j.is_object()) {
        error = path + ": malformed sprite settings";
        return false;
    }
    if (!j.contains("border")) return true;
    const auto& b = j["border"];
    if (!b.is_array() || b.size() != 4 ||
        !std::all_of(b.begin(), b.end(), [](const auto& v) { return v.is_number(); })) {
        error = path + ": border must be [left, bottom, right, top]";
        return false;
    }
    s.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
    return true;
}

std::shared_ptr<Asset> LoadSprite(AssetDatabase& db, const std::string& name, std::string& error) {
    if (!IsPlainName(name)) {
        error = "bad sprite name '" + name + "'";
        return nullptr;
    }
    std::string file = db.root() + "/sprites/" + name + ".png";
    int w = 0, h = 0, channels = 0;
    // Reads the image's dimensions without decoding it.
    if (!stbi_info(file.c_str(), &w, &h, &channels)) {
        error = "no sprite '" + name + "' (" + file + ")";
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->file = file;
    s->size = {float(w), float(h)};
    if (!ReadSidecar(db.root() + "/sprites/" + name + ".json", *s, error)) return nullptr;
    return s;
}

}  // namespace

void RegisterSprite(Registry& r) { r.AssetLoader<Sprite>("sprite", LoadSprite); }

}  // namespace eng
