/*
 * Backs the typed preferences with one key-value store, opened on first use and replaced when the
 * data directory changes. A write goes to the store, moves the revision that callers use to check
 * their cached values, leaves a trace entry and reports its outcome to SaveStatus. Reads go
 * straight to the store, and floats are then held to their key's range. The PreConsts path
 * builders are defined here too.
 */
#include "game/storage/Prefs.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/storage/KeyValueStore.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Save.h"
#include "game/storage/SaveStatus.h"

namespace game {
namespace {
std::unique_ptr<eng::KeyValueStore> g_store;
std::string g_storeDir;
unsigned long long g_revision = 0;

// Shortest text that reads back as the same float: 0.5, not 0.500000.
std::string FloatText(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

eng::KeyValueStore& Prefs::Store() {
    const std::string& dir = eng::Application::persistentDataPath();
    if (!g_store || g_storeDir != dir) {
        // The old store is destroyed before the new one is constructed, so two are never open
        // together.
        g_store.reset();
        g_store = std::make_unique<eng::KeyValueStore>(dir);
        g_storeDir = dir;
        // The first opening counts as well, taking the revision from 0 to 1.
        ++g_revision;
    }
    return *g_store;
}

unsigned long long Prefs::Revision() {
    Store();  // a changed data directory opens another store, and so another revision
    return g_revision;
}

void Prefs::Close() {
    // Moves the revision now, and the next Store() call moves it again on opening, so no value
    // cached before the close still matches.
    ++g_revision;
    g_store.reset();
    g_storeDir.clear();
    SaveSystem::DropUnsaved();
    SaveStatus::Reset();
}

IntPref::operator int() const { return Prefs::Store().GetInt(key_); }
bool IntPref::Set(int value) const {
    const bool ok = Prefs::Store().SetInt(key_, value);
    // Moves even when the write failed, since the failed value is held in memory and cached copies
    // are out of date either way.
    ++g_revision;
    // Playthrough checks follow progress in the trace, in the order it is written.
    eng::Trace::Emit(eng::TraceKind::Storage, std::string("key ") + key_ + " " + std::to_string(value));
    SaveStatus::Report(ok, key_);
    return ok;
}
const IntPref& IntPref::operator=(int value) const {
    Set(value);
    return *this;
}

FloatPref::operator float() const {
    const float stored = Prefs::Store().GetFloat(key_);
    // NaN fails both comparisons and so falls through to the correction below.
    if (stored >= low_ && stored <= high_) return stored;
    // With the range 0..10, a stored 12 gives 10, -3 gives 0 and NaN gives 0. The stored value
    // itself is left unchanged.
    const float used = std::isnan(stored) ? low_ : (stored < low_ ? low_ : high_);
    // Once per key and run: the look reads its key every frame.
    static std::set<std::string> logged;
    if (logged.insert(key_).second)
        eng::Log::Warning(std::string("Stored ") + key_ + " is " + std::to_string(stored) + ", outside " +
                          std::to_string(low_) + ".." + std::to_string(high_) + "; using " + std::to_string(used));
    return used;
}
bool FloatPref::Set(float value) const {
    const bool ok = Prefs::Store().SetFloat(key_, value);
    ++g_revision;
    eng::Trace::Emit(eng::TraceKind::Storage, std::string("key ") + key_ + " " + FloatText(value));
    SaveStatus::Report(ok, key_);
    return ok;
}
const FloatPref& FloatPref::operator=(float value) const {
    Set(value);
    return *this;
}

std::string PreConsts::Path_SAVE_MAP() { return eng::Application::persistentDataPath() + "/mapActive.vyr"; }
std::string PreConsts::Path_SAVE_FB_LEVEL_START_MAP() {
    return eng::Application::persistentDataPath() + "/fbLevelStartMap.vyr";
}
std::string PreConsts::Path_SAVEMAP() { return eng::Application::persistentDataPath() + "/SavePen.vyrcute"; }

}  // namespace game
