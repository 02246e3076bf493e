#include "engine/ui/Sprite.h"

#include <stb_image.h>

#include "engine/core/Registry.h"

namespace eng {
namespace {

// Names come from content; keep them inside the sprites folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

std::shared_ptr<Asset> LoadSprite(AssetDatabase& db, const std::string& name, std::string& error) {
    if (!IsPlainName(name)) {
        error = "bad sprite name '" + name + "'";
        return nullptr;
    }
    std::string file = db.root() + "/sprites/" + name + ".png";
    int w = 0, h = 0, channels = 0;
    if (!stbi_info(file.c_str(), &w, &h, &channels)) {
        error = "no sprite '" + name + "' (" + file + ")";
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->file = file;
    s->size = {float(w), float(h)};
    return s;
}

}  // namespace

ENG_REGISTER(Sprite) { AssetDatabase::RegisterLoader<Sprite>("sprite", LoadSprite); }

}  // namespace eng
