/*
 * Collects the result of each reported progress write and turns a run of failures into one error
 * line and, on recovery, one info line.
 */
#include "game/storage/SaveStatus.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/storage/Prefs.h"
#include "game/storage/Save.h"

namespace game {
namespace {
bool g_failing = false;
}  // namespace

void SaveStatus::Report(bool ok, const std::string& what) {
    if (ok) {
        // One good write is not enough: the spell lasts until neither Prefs nor SaveSystem holds
        // anything unsaved.
        if (g_failing && !ProgressUnsaved()) {
            g_failing = false;
            eng::Log::Info("Progress is saved again");
        }
        return;
    }
    if (g_failing) return;
    g_failing = true;
    eng::Log::Error("Progress cannot be saved (" + what + "); this session's progress is kept in memory");
}

bool SaveStatus::ProgressUnsaved() { return !Prefs::Store().saved() || SaveSystem::HasUnsaved(); }

void SaveStatus::Reset() { g_failing = false; }

}  // namespace game
