#include "engine/render/Texture.h"

#include <stb_image.h>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace eng {
namespace {

// Names come from content; keep them inside the textures folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

std::shared_ptr<Asset> LoadTexture(AssetDatabase& db, const std::string& name, std::string& error) {
    if (!IsPlainName(name)) {
        error = "bad texture name '" + name + "'";
        return nullptr;
    }
    auto t = std::make_shared<Texture>();
    t->name = name;
    for (const char* ext : {".png", ".jpg"}) {
        std::string file = db.root() + "/textures/" + name + ext;
        int w = 0, h = 0, channels = 0;
        if (stbi_info(file.c_str(), &w, &h, &channels)) {
            t->file = file;
            t->width = w;
            t->height = h;
            return t;
        }
    }
    // Art often lands after the content that names it; keep running and make the gap visible.
    Log::Warning("texture '" + name + "' has no image under " + db.root() + "/textures; drawn as a checker");
    t->missing = true;
    t->width = t->height = 64;
    return t;
}

}  // namespace

void RegisterTexture(Registry& r) { r.AssetLoader<Texture>("texture", LoadTexture); }

}  // namespace eng
