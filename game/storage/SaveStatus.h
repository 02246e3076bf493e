#pragma once
// Whether everything this run of the game stored is on disk. A write that fails
// (a full disk, a read-only data folder) leaves the game running on the values
// it holds in memory; the notice on screen reads this flag, and the first
// failure of a spell is logged once.
#include <string>

namespace game {

struct SaveStatus {
    // `ok` is the result of one write of progress; `what` names it for the log.
    static void Report(bool ok, const std::string& what);
    // True while some progress of this run is held in memory only.
    static bool ProgressUnsaved();
    // Forgets the spell of failures (a restart, in tests).
    static void Reset();
};

}  // namespace game
