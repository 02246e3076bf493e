#include "game/storage/Prefs.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "game/storage/PreConsts.h"

namespace game {
namespace {
std::unique_ptr<eng::KeyValueStore> g_store;
std::string g_storeDir;
}  // namespace

eng::KeyValueStore& Prefs::Store() {
    const std::string& dir = eng::Application::persistentDataPath();
    if (!g_store || g_storeDir != dir) {
        g_store.reset();
        g_store = std::make_unique<eng::KeyValueStore>(dir);
        g_storeDir = dir;
    }
    return *g_store;
}

void Prefs::Close() {
    g_store.reset();
    g_storeDir.clear();
}

IntPref::operator int() const { return Prefs::Store().GetInt(key_); }
const IntPref& IntPref::operator=(int value) const {
    Prefs::Store().SetInt(key_, value);
    return *this;
}
FloatPref::operator float() const { return Prefs::Store().GetFloat(key_); }
const FloatPref& FloatPref::operator=(float value) const {
    Prefs::Store().SetFloat(key_, value);
    return *this;
}

std::string PreConsts::Path_SAVE_MAP() { return eng::Application::persistentDataPath() + "/mapActive.vyr"; }
std::string PreConsts::Path_SAVE_FB_LEVEL_START_MAP() {
    return eng::Application::persistentDataPath() + "/fbLevelStartMap.vyr";
}
std::string PreConsts::Path_SAVEMAP() { return eng::Application::persistentDataPath() + "/SavePen.vyrcute"; }

}  // namespace game
