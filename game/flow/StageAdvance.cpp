/*
 * Moves the stored stage on by one and reports the step: the old index is read once, and each
 * event number and the HUD update derive from it. The start event comes last, since it alone
 * depends on the game manager's saved list.
 */
#include "game/flow/StageAdvance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/services/FirebaseLog.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

void Send(const std::string& name) {
    if (FirebaseLog::ins) FirebaseLog::ins->LogEvent(name);
    else FirebaseLog::Send(name);
}

}  // namespace

// The stored stage counts from zero and the events from one: with 0 stored, it sends win 1, stores
// 1, then sends play 2 and start 2. Without a game manager only the start event is left out.
void CheckNamePopStartGame() {
    const int s = Prefs::SAVE_LEVEL_GAME;
    Send(FirebaseLog::Numbered(PreConsts::FB_WIN_LEVEL, s + 1));
    Prefs::SAVE_LEVEL_GAME = s + 1;
    Send(FirebaseLog::Numbered(PreConsts::FB_PLAY_LEVEL, s + 2));
    if (UIManager::ins && UIManager::ins->gamePlay) UIManager::ins->gamePlay->UpdateNextMap(s + 1);

    GameManager* gm = GameManager::ins;
    if (!gm) return;
    const std::string start = FirebaseLog::Numbered(PreConsts::FB_START_LEVEL, s + 2);
    const std::vector<std::string> started = gm->LoadFbLevelStartMap();
    if (std::find(started.begin(), started.end(), start) != started.end()) return;
    gm->SaveFbLevelStartMap(start);
    Send(start);
}

}  // namespace game
