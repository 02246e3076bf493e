#include "app/StageStart.h"

#include <string>

#include "game/services/ManagerAds.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/storage/Save.h"
#include "game/ui/HomeUI.h"
#include "game/ui/UIManager.h"

namespace app {
namespace {

using game::Prefs;

// The drone is in hand from stage 1 on (stage 2 takes it away again on load).
void GrantDrone() {
    Prefs::TUTORIAL = 1;
    Prefs::SAVE_REMOTECONTROL = 1;
    Prefs::SAVE_DRONECONTROL = 2;
    Prefs::SAVE_DRONECONTROLFIRST = 1;
    Prefs::SAVE_FIRSTCHECKDRONE = 1;
    Prefs::SAVE_ClickRemoteDroneFirst = 1;
    Prefs::SAVE_ClickTeleDroneFirst = 1;
}

// The once-only events of stage 0 were sent on the way.
void MarkStageZeroEventsSent() {
    for (const game::IntPref* p :
         {&Prefs::FB_CLICK_KEY_TUTORIALS, &Prefs::FB_PICKUP_BATTERY_1, &Prefs::FB_PICKUP_BATTERY_2,
          &Prefs::FB_CLICK_STEERING_WHEEL, &Prefs::FB_CLICK_STICK_KANGAROO, &Prefs::FB_DRONE_CLICK_BUTTON_1,
          &Prefs::FB_DRONE_CLICK_BUTTON_2, &Prefs::FB_DRONE_CLICK_BUTTON_3, &Prefs::FB_DRONE_CLICK_BUTTON_4})
        *p = 1;
}

std::string StartedLevelName(int stageNumber) {
    std::string n = std::to_string(stageNumber);
    return "START_LEVEL_" + std::string(3 - n.size(), '0') + n;
}

}  // namespace

void PrepareStageProfile(int stage) {
    Prefs::FIRSTGAME = 1;
    Prefs::SAVESENDITIVITY = 0.5f;
    Prefs::SAVE_LEVEL_GAME = stage;
    // The opening was watched and the first suggestion dismissed: the cabin lowers itself.
    Prefs::SAVE_INTROGAME = 1;
    Prefs::SAVE_DROP_HIDE_TUTORIALS = 1;
    if (stage >= 1) {
        GrantDrone();
        MarkStageZeroEventsSent();
    }
    // Every stage up to this one has been started once.
    for (int s = 1; s <= stage + 1; ++s)
        game::SaveSystem::SaveData(game::Save(game::SaveType::FBLEVELSTARTMAP, StartedLevelName(s)),
                                   game::PreConsts::Path_SAVE_FB_LEVEL_START_MAP());
}

bool ContinueFromHome(int awaitedCountdown, int& homeFrames) {
    game::UIManager* ui = game::UIManager::ins;
    if (!ui || !ui->homeUI) return false;
    game::HomeUI* home = ui->homeUI.get();
    if (!home->gameObject()->activeInHierarchy()) return false;
    ++homeFrames;
    // The run's ad countdown starts with the stage: pressed before the remote
    // settings arrive, it would count the built-in minute instead of the awaited one.
    constexpr int kRemoteWaitFrames = 600;
    const game::ManagerAds* ads = game::ManagerAds::ins;
    const bool remoteIn = awaitedCountdown < 0 || !ads || static_cast<int>(ads->timeShowAds) == awaitedCountdown;
    if (!remoteIn && homeFrames < kRemoteWaitFrames) return false;
    home->LoadGame();
    return true;
}

}  // namespace app
