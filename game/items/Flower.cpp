/*
 * Runs the placing of a flower as two overlapping coroutines. IeReleaseFlower takes one flower
 * from the counter, shows it in the vase and mutes the background music, then starts IeReveal
 * without waiting for it and goes on to the door and the room's music. IeReveal holds the cut-in
 * camera meanwhile, so the parts start to open while it is on.
 */
#include "game/items/Flower.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/items/ItemSupport.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"

namespace game {

namespace {
constexpr float kRevealBlend = 0.5f;
// Also the wait before IeReveal resets the blend time; shorter than kRevealBlend, it would cut the
// blend back short.
constexpr float kStep = 0.5f;
constexpr float kRevealHold = 3.0f;
constexpr float kDoorAfterReveal = 1.0f;
constexpr float kMusicAfterDoor = 1.0f;
}  // namespace

void Flower::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

void Flower::ReleaseFlower() { StartCoroutine(IeReleaseFlower()); }

Sequence Flower::IeReleaseFlower() {
    const int kind = static_cast<int>(typeItem);
    TheNumberOfItems* counter = Counter(kind);
    // With no flower held only the refusal sounds and nothing changes, so the vase can be tried
    // again.
    if (!counter || counter->number <= 0) {
        PlaySound(PreConsts::AUDIO_NOTOPENDOORKEY);
        co_return;
    }
    if (hoaIcon) hoaIcon->SetActive(false);
    CanShowPopupRewards(gameObject()->name);
    counter->number -= 1;
    if (GamePlayUI* hud = Hud()) hud->UpdateItemRight(kind);
    PlaySound(PreConsts::AUDIO_ReleaseFlower);
    if (auto* shown = gameObject()->GetComponent<MeshRenderer>()) shown->SetEnabled(true);
    // Set before IeReveal switches cameras, so the cut to the reveal and the cut back both blend.
    SetBlendTime(kRevealBlend);
    // Used once: the vase no longer answers the selection.
    if (auto* box = gameObject()->GetComponent<Collider>()) box->SetEnabled(false);
    co_await WaitSeconds{kStep};
    if (AudioManager::ins && AudioManager::ins->sourceBackGroundIngame)
        AudioManager::ins->sourceBackGroundIngame->mute = true;
    co_await WaitSeconds{kStep};
    // Not awaited. Counted from the use, the reveal starts at 1 s, the door sequence at 2 s, the
    // music at 3 s, and the view returns at 4 s.
    StartCoroutine(IeReveal());
    co_await WaitSeconds{kDoorAfterReveal};
    MoveDoor();
    co_await WaitSeconds{kMusicAfterDoor};
    PlaySound(PreConsts::AUDIO_BGMJesterRoomFlower);
    GameController* gc = GameController::ins;
    MapController* map = gc && gc->mapController ? gc->mapController.get() : MapController::ins;
    if (map) map->bGMRoomFlower = true;
}

Sequence Flower::IeReveal() {
    PlaySound(PreConsts::AUDIO_JesterDisplayRoomFlower);
    for (const Ref<GameObject>& go : setActiveConditionTrue)
        if (go) go->SetActive(true);
    PlayerCamTarget(false);
    if (cam) cam->SetActive(true);
    co_await WaitSeconds{kRevealHold};
    if (cam) cam->SetActive(false);
    PlayerCamTarget(true);
    co_await WaitSeconds{kStep};
    SetBlendTime(0.0f);
}

void RegisterFlower(Registry& r) {
    r.Component<Flower>("Flower").Base<Items>().Field("cam", &Flower::cam).Field("hoaIcon", &Flower::hoaIcon);
}

}  // namespace game
