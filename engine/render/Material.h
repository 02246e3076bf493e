#pragma once
// A material asset: main colour, main texture with offset and scale, and named
// colour, float and texture properties ("_EmissionColor", ...). Content
// defines materials in content/materials/<name>.json:
//   {"color": [r,g,b,a] | "#rrggbb", "mainTexture": "Wood", "mainTextureOffset": [u,v],
//    "mainTextureScale": [u,v], "colors": {"_EmissionColor": [r,g,b]}, "floats": {"_Glossiness": 0.5},
//    "keywords": ["_EMISSION"]}
// Renderers share material assets; MeshRenderer hands out per-renderer copies
// before anything is changed (see MeshRenderer.h).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace eng {

class Material : public Asset {
public:
    Color color = Color::white();
    std::shared_ptr<Texture> mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale{1, 1};

    // "_Color" is the main colour; other names are stored as given. An unset
    // colour reads as black, an unset float as 0.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    // "_MainTex" is the main texture.
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    bool HasProperty(std::string_view name) const;

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

    Color emissionColor() const { return GetColor("_EmissionColor"); }

    // An independent copy named "<name> (Instance)".
    std::shared_ptr<Material> Clone() const;

private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::set<std::string> keywords_;
};

// Parses a material definition (the JSON text above); false with a reason.
bool ParseMaterial(const std::string& text, Material& out, std::string& error);

}  // namespace eng
