/*
 * Keeps a material's properties under names and builds materials from JSON files. The loader
 * registered at the end checks the name, reads the file and passes the text to the parser, which
 * fills the material through the same setters other code can call. The main colour and main
 * texture are plain members, so the accessors send their reserved names there, and other names go
 * to one map per kind of value.
 */
#include "engine/render/Material.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Registry.h"

namespace eng {

Color Material::GetColor(std::string_view name) const {
    if (name == "_Color") return color;
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::black() : it->second;
}

void Material::SetColor(std::string_view name, Color value) {
    if (name == "_Color") {
        color = value;
        return;
    }
    // Replaces an entry already there; a plain insert would keep the old value.
    colors_.insert_or_assign(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    if (name == "_MainTex") return mainTexture;
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    if (name == "_MainTex") {
        mainTexture = std::move(texture);
        return;
    }
    textures_.insert_or_assign(std::string(name), std::move(texture));
}

// The two main names count as present even while no main texture is set. Names are looked up in
// all three maps, so a hit doesn't tell which kind of value it has.
bool Material::HasProperty(std::string_view name) const {
    return name == "_Color" || name == "_MainTex" || colors_.count(name) || floats_.count(name) ||
           textures_.count(name);
}

std::shared_ptr<Material> Material::Clone() const {
    // The copy gets its own maps and keyword set, so setting a property on it leaves the source
    // alone. Textures are copied as pointers, so both materials still share the same texture
    // objects.
    auto m = std::make_shared<Material>(*this);
    m->name = name + " (Instance)";
    return m;
}

namespace {

using json = nlohmann::json;

bool ParseColor(const json& j, Color& out) {
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (const auto& v : j)
            if (!v.is_number()) return false;
        // Three numbers mean an opaque colour. Values are taken as given, without clamping, so
        // components above 1 pass through.
        out = Color{j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned long v = 0;
        // stoul throws when it finds no digits to convert, which here just means a malformed
        // colour.
        try {
            size_t used = 0;
            v = std::stoul(s.substr(1), &used, 16);
            // stoul stops quietly at the first character that isn't hex: "#12x456" uses 2 of 6
            // characters, so it is refused.
            if (used != s.size() - 1) return false;
        } catch (...) {
            return false;
        }
        // Six digits get an opaque alpha byte so both forms unpack alike: "#ff8000" becomes
        // ff8000ff, giving 1, 128/255, 0 and 1.
        if (s.size() == 7) v = (v << 8) | 0xFF;
        out = Color{float((v >> 24) & 0xFF) / 255, float((v >> 16) & 0xFF) / 255, float((v >> 8) & 0xFF) / 255,
                    float(v & 0xFF) / 255};
        return true;
    }
    return false;
}

bool ParseVector2(const json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

std::shared_ptr<Asset> LoadMaterial(AssetDatabase& db, const std::string& name, std::string& error) {
    // The name becomes part of a path, so absolute names and any holding ".." are refused before a
    // file is opened.
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) {
        error = "bad material name '" + name + "'";
        return nullptr;
    }
    std::string file = db.root() + "/materials/" + name + ".json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "no material '" + name + "' (" + file + ")";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto m = std::make_shared<Material>();
    m->name = name;
    if (!ParseMaterial(ss.str(), *m, error)) {
        error = file + ": " + error;
        return nullptr;
    }
    return m;
}

}  // namespace

bool ParseMaterial(const std::string& text, Material& out, std::string& error) {
    // The false argument turns exceptions off, so bad JSON comes back as a discarded value, tested
    // below.
    json j = json::parse(text, nullptr, false, /*ignore_comments=*/true);
    if (j.is_discarded() || !j.is_object()) {
        error = "malformed material";
        return false;
    }
    // Fields are applied as they are met, so a failure can leave `out` partly filled; LoadMaterial
    // drops its material in that case.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        bool ok = true;
        if (key == "color") {
            ok = ParseColor(v, out.color);
        } else if (key == "mainTexture") {
            // Null is accepted and leaves the main texture as it was.
            ok = v.is_string() || v.is_null();
            if (ok && v.is_string()) {
                std::string why;
                out.mainTexture = AssetDatabase::Get().Load<Texture>(v.get<std::string>(), &why);
                if (!out.mainTexture) {
                    error = "mainTexture: " + why;
                    return false;
                }
            }
        } else if (key == "mainTextureOffset") {
            ok = ParseVector2(v, out.mainTextureOffset);
        } else if (key == "mainTextureScale") {
            ok = ParseVector2(v, out.mainTextureScale);
        } else if (key == "colors" && v.is_object()) {
            for (auto c = v.begin(); c != v.end() && ok; ++c) {
                Color col;
                ok = ParseColor(c.value(), col);
                if (ok) out.SetColor(c.key(), col);
                if (!ok) error = "colors." + c.key() + ": expected [r,g,b(,a)] or \"#rrggbb(aa)\"";
            }
            if (!ok) return false;
        } else if (key == "floats" && v.is_object()) {
            for (auto f = v.begin(); f != v.end(); ++f) {
                if (!f.value().is_number()) {
                    error = "floats." + f.key() + ": expected a number";
                    return false;
                }
                out.SetFloat(f.key(), f.value().get<float>());
            }
        } else if (key == "keywords" && v.is_array()) {
            // Entries that aren't strings are skipped without an error.
            for (const auto& k : v)
                if (k.is_string()) out.EnableKeyword(k.get<std::string>());
        } else {
            // Also reached by a known key with the wrong container, such as "floats": 3, because
            // the type test is part of each branch's condition.
            error = "unknown or malformed field '" + key + "'";
            return false;
        }
        if (!ok) {
            error = key + ": wrong value type";
            return false;
        }
    }
    return true;
}

void RegisterMaterial(Registry& r) { r.AssetLoader<Material>("material", LoadMaterial); }

}  // namespace eng
