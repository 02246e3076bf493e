/*
 * Sends analytics events by name and uses prefs and a save file to keep some of them from
 * repeating. Each report ends in the static Send, which needs no instance; the other methods add
 * the naming and the bookkeeping.
 */
#include "game/services/FirebaseLog.h"

#include <algorithm>

#include "engine/services/Services.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/storage/Save.h"

namespace game {

namespace {
constexpr int kCountedPopups = 20;
}  // namespace

void FirebaseLog::Awake() { ins = this; }

void FirebaseLog::OnDestroy() {
    // Clears the pointer only if it is still this object's, so the end of an older instance does
    // not drop a newer one.
    if (ins == this) ins = nullptr;
}

void FirebaseLog::Send(const std::string& content) {
    if (Services* s = Services::Current()) s->AnalyticsSdk().LogEvent(content);
    Log::Debug(content);
}

void FirebaseLog::LogEvent(const std::string& content) { Send(content); }

// The zeros are fixed text, not padding: 1 gives 001 and 12 gives 0012.
std::string FirebaseLog::Numbered(const std::string& prefix, int n) { return prefix + "00" + std::to_string(n); }

void FirebaseLog::LogStageEntry(int n) {
    LogEvent(Numbered(PreConsts::FB_PLAY_LEVEL, n));
    LogStageStart();
}

void FirebaseLog::LogStageStart() {
    const std::string name = Numbered(PreConsts::FB_START_LEVEL, Prefs::SAVE_LEVEL_GAME + 1);
    // The list as stored (an empty string is always its first entry).
    const Save stored(SaveType::FBLEVELSTARTMAP, std::string());
    const auto& started = *stored.fbLevelStartMap;
    if (std::find(started.begin(), started.end(), name) != started.end()) return;
    const Save updated(SaveType::FBLEVELSTARTMAP, name);
    SaveSystem::SaveData(updated, PreConsts::Path_SAVE_FB_LEVEL_START_MAP());
    LogEvent(name);
}

void FirebaseLog::LogEventOnce(const IntPref& key) {
    if (key != 0) return;
    LogEvent(key.key());
    key = 1;
}

void FirebaseLog::LogPopupShown(const std::string& name) {
    const std::string prefix = std::string(PreConsts::FB_SHOW_POPUP) + "_";
    const int shown = Prefs::FB_SHOW_POPUP;
    // With 3 popups counted, this sends number 4 and stores 4. After 20 only the named event below
    // goes out.
    if (shown < kCountedPopups) {
        LogEvent(prefix + std::to_string(shown + 1));
        Prefs::FB_SHOW_POPUP = shown + 1;
    }
    LogEvent(prefix + name);
}

void RegisterFirebaseLog(eng::Registry& r) { r.Component<FirebaseLog>("FirebaseLog"); }

}  // namespace game
