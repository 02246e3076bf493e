#include "game/items/Batteries.h"

#include "game/items/ItemSupport.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/RewardOffer.h"

namespace game {

// The battery offers are paced like every offer but need no name of their own.
void Batteries::CanShowPopupRewards(const std::string& name) { Items::CanShowPopupRewards(name); }

void Batteries::PickBatteries() {
    Prefs::SAVE_DRONECONTROL = Prefs::SAVE_DRONECONTROL + 1;
    PlaySound("PickKey");
    if (GamePlayUI* hud = Hud()) hud->SetActiveButtonDrone();
    gameObject()->SetActive(false);

    // What is said goes by how many are held; which event is sent goes by the battery.
    if (Prefs::SAVE_DRONECONTROL == 1) FirstBattery();
    if (Prefs::SAVE_DRONECONTROL == 2) SecondBattery();
    if (id == 2) SendItemEventOnce(Prefs::FB_PICKUP_BATTERY_2);
    if (id == 1) SendItemEventOnce(Prefs::FB_PICKUP_BATTERY_1);
}

void Batteries::FirstBattery() {
    if (RewardOfferDue()) CanShowPopupRewards(PreConsts::Pop_Battery1);
    if (Prefs::SAVE_DRONECONTROLFIRST != 0) return;
    if (GamePlayUI* hud = Hud())
        hud->UpdateTextSpeech(PreConsts::TEXT_SPEECH_THELASTONEANDCANSTARTPLAYWHEREAREYOULITTLEBATTERY);
    PlaySpeech(PreConsts::AUDIO_map1VoiceC3);
}

void Batteries::SecondBattery() {
    if (RewardOfferDue()) {
        CanShowPopupRewards(PreConsts::Pop_Battery2);
        return;
    }
    if (Prefs::SAVE_DRONECONTROLFIRST != 0) return;
    if (GamePlayUI* hud = Hud())
        if (hud->drone.panelDrone) hud->drone.panelDrone->SetActive(true);
    Prefs::SAVE_DRONECONTROLFIRST = 1;
}

void RegisterBatteries(Registry& r) { r.Component<Batteries>("Batteries").Base<Items>(); }

}  // namespace game
