/*
 * Runs both kinds of wheel from one entry point. SteeringWheelMap1 starts two coroutines, and each
 * checks buttonCircle first, so just one of them goes on. Either way the wheel loses its item tag
 * as it is used, and the timed steps then play out through tweens and waits.
 */
#include "game/items/SteeringWheel.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"
#include "game/storage/Prefs.h"

namespace game {

namespace {

constexpr float kWheelTurn = 3.0f;
constexpr float kRevealBlend = 0.5f;
constexpr float kRevealHold = 3.5f;
// Wheels and their targets show their state on their first material.
constexpr size_t kIndicatorSlot = 0;

// Makes the item on `go` usable: tagged and shown red.
void ArmItem(GameObject* go) {
    if (!go) return;
    go->SetTag(kItemsTag);
    if (Items* item = go->GetComponent<Items>())
        SetIndicator(item->changeColorElevator.get(), kIndicatorSlot, item->textureRed);
}

}  // namespace

void SteeringWheel::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

// A missing stick, or one without a mesh renderer, counts as already taken.
bool SteeringWheel::StickInPlace() const {
    if (!stickKangaroo) return false;
    auto* renderer = stickKangaroo->GetComponent<MeshRenderer>();
    return renderer && renderer->enabled();
}

void SteeringWheel::OnDisable() {
    // The map going off before the stick was taken: the wheels wait as at the start.
    if (!StickInPlace()) return;
    // With the stick still in place, a reveal wheel goes back to being usable, while a glasses
    // wheel goes back to untagged and black.
    if (!buttonCircle) {
        gameObject()->SetTag(kItemsTag);
        return;
    }
    gameObject()->SetTag(kUntaggedTag);
    SetIndicator(changeColorElevator.get(), kIndicatorSlot, textureBlack);
}

void SteeringWheel::SteeringWheelMap1() {
    StartCoroutine(IeOpenGlasses());
    StartCoroutine(IeReveal());
}

// Does nothing on a reveal wheel, as the coroutine returns at its first check.
void SteeringWheel::SteeringWheelOpenGlassesNew() { StartCoroutine(IeOpenGlasses()); }

Sequence SteeringWheel::IeOpenGlasses() {
    if (!buttonCircle) co_return;
    PlaySound("StreeringWheel");
    PlaySound("ClickButton3D");
    SetIndicator(changeColorElevator.get(), kIndicatorSlot, textureGreen);
    gameObject()->SetTag(kUntaggedTag);
    // FastBeyond360 lets the wheel run through the whole -360 degrees; the default mode would take
    // the shortest way round and lose the full turn.
    DOLocalRotate(steeringWheel.get(), Vector3{0.0f, 90.0f, -360.0f}, kWheelTurn, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnComplete([] { StopSound("StreeringWheel"); });
    // The panels turn for the same three seconds as the wheel, so both stop together. This branch
    // ends here and never arms buttonsCircle.
    if (glasses) {
        DOLocalRotate(glasses.get(), Vector3{0.0f, 100.0f, 0.0f}, kWheelTurn).SetEase(Ease::Linear).OnComplete([] {
            PlaySound("CorrectCheckLamp");
        });
        co_return;
    }
    // Waits out the wheel's turn, so the button becomes usable only once the wheel has stopped.
    co_await WaitSeconds{kWheelTurn};
    ArmItem(buttonsCircle.get());
}

// Timeline: the camera blends in until 0.5 s, the objects appear and are held until 4.0 s, then
// the player's camera blends back until 4.5 s.
Sequence SteeringWheel::IeReveal() {
    if (buttonCircle) co_return;
    CanShowPopupRewards(nameReward);
    PlaySound("ClickButton3D");
    gameObject()->SetTag(kUntaggedTag);
    SendItemEventOnce(Prefs::FB_CLICK_STEERING_WHEEL);
    SetActiveIfSet(setAciveObj, true);
    SetActiveIfSet(cam, true);
    SetBlendTime(kRevealBlend);
    PlayerCamTarget(false);
    co_await WaitSeconds{kRevealBlend};
    SetActiveAll(setActiveConditionTrue, true);
    // All the listed objects are switched on, but only the first is armed, so their order in the
    // list matters.
    if (!setActiveConditionTrue.empty()) ArmItem(setActiveConditionTrue[0].get());
    co_await WaitSeconds{kRevealHold};
    SetActiveIfSet(cam, false);
    PlayerCamTarget(true);
    // The blend time is cleared only after the way back has finished; clearing it sooner would cut
    // into that blend.
    co_await WaitSeconds{kRevealBlend};
    SetBlendTime(0.0f);
}

void RegisterSteeringWheel(Registry& r) {
    r.Component<SteeringWheel>("SteeringWheel")
        .Base<Items>()
        .Field("timeDrag", &SteeringWheel::timeDrag)
        .Field("checkClick", &SteeringWheel::checkClick)
        .Field("firstPick", &SteeringWheel::firstPick)
        .Field("cam", &SteeringWheel::cam)
        .Field("stickKangaroo", &SteeringWheel::stickKangaroo)
        .Field("buttonsCircle", &SteeringWheel::buttonsCircle)
        .Field("steeringWheel", &SteeringWheel::steeringWheel)
        .Field("glasses", &SteeringWheel::glasses)
        .Field("buttonCircle", &SteeringWheel::buttonCircle)
        .Method("SteeringWheelOpenGlassesNew", &SteeringWheel::SteeringWheelOpenGlassesNew);
}

}  // namespace game
