/*
 * Arms a drone button when the player enters the zone, then either shows a reward offer or plays a
 * short cut-in of the button. Both paths go through IeActiveButton, which shuts the zone's
 * collider first and calls Arm whichever way it goes. The cut-in is skipped when an offer is due
 * or no camera is set.
 */
#include "game/mechanisms/BoxActiveButton.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"
#include "game/mechanisms/ButtonDoor.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/RewardOffer.h"

namespace game {

namespace {
constexpr float kCutBlend = 0.5f;
constexpr float kCutHold = 2.5f;
}  // namespace

const char* DroneButtonOffer(ButtonActive button) {
    switch (button) {
        case ButtonActive::ButtonJumpBoard: return PreConsts::Pop_PressButtonByDroneJumpBoard;
        case ButtonActive::ButtonBoxing: return PreConsts::Pop_PressButtonByDroneBoxing;
        case ButtonActive::ButtonBox: return PreConsts::Pop_PressButtonByDroneBox;
        case ButtonActive::ButtonCloud: return PreConsts::Pop_PressButtonByDroneCloud;
        // None leaves the switch and yields null, so the caller shows no offer but still arms the
        // button.
        case ButtonActive::None: break;
    }
    return nullptr;
}

void BoxActiveButton::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) ActiveButton();
}

void BoxActiveButton::ActiveButton() { StartCoroutine(IeActiveButton()); }

void BoxActiveButton::Arm() {
    if (itemButton) ArmDroneButton(*itemButton);
}

Sequence BoxActiveButton::IeActiveButton() {
    // Done before the first wait, so walking out and back in during the cut-in can't start a
    // second sequence.
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (RewardOfferDue()) {
        if (const char* offer = DroneButtonOffer(buttonActive)) ShowItemRewards(offer);
        Arm();
        co_return;
    }
    Arm();
    if (!cam) co_return;
    cam->SetActive(true);
    SetBlendTime(kCutBlend);
    PlayerCamTarget(false);
    if (GamePlayUI* hud = Hud()) hud->DisableJoyStick();
    co_await WaitSeconds{kCutHold};
    SetActiveIfSet(cam, false);
    PlayerCamTarget(true);
    // The blend time goes back to zero only after its own half second has passed, so the return to
    // the player camera still gets its blend. With the hold, that is 3 seconds from cut-in to
    // reset.
    co_await WaitSeconds{kCutBlend};
    SetBlendTime(0.0f);
}

void RegisterBoxActiveButton(Registry& r) {
    r.Enum<ButtonActive>("ButtonActive", ENG_ENUM_NAMES(ButtonActive, GAME_BUTTON_ACTIVE_VALUES));
    r.Component<BoxActiveButton>("BoxActiveButton")
        .Field("cam", &BoxActiveButton::cam)
        .Field("itemButton", &BoxActiveButton::itemButton)
        .Field("buttonActive", &BoxActiveButton::buttonActive)
        .Method("ActiveButton", &BoxActiveButton::ActiveButton);
}

}  // namespace game
