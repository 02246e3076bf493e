// The lift that ends a map: the lever, the ride down with the player aboard,
// then the win screen and the progress it earns.
#include "game/items/Items.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/MapController.h"
#include "game/items/ItemSupport.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SetCamControl.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr float kLeverTime = 0.4f;
constexpr float kRideTime = 4.0f;
constexpr float kTurnTime = 1.0f;

// World yaw (degrees) of the level view from `from` towards `to`.
float YawTowards(Vector3 from, Vector3 to) { return std::atan2(to.x - from.x, to.z - from.z) * Mathf::Rad2Deg; }
}  // namespace

// The lever's turn and the boarding begin together, and the ride starts from the lever's
// completion 0.4 s later. By then the player is already a child of the cabin.
void Items::MoveElevator() {
    GameController* gc = GameController::ins;
    if (gc && gc->loseGame) return;
    if (changeColorElevator) {
        PlaySound("Wipers");
        // The item may be gone when the tween ends, so the callback tests a reference instead of
        // using the bare pointer.
        Ref<Items> self = this;
        DOLocalRotate(changeColorElevator->transform(), Vector3{0.0f, 0.0f, -45.0f}, kLeverTime).OnComplete([self] {
            if (self) self->RideElevator();
        });
    }
    if (boxCollider) boxCollider->SetEnabled(false);
    GamePlayUI* hud = UIManager::ins ? UIManager::ins->gamePlay.get() : nullptr;
    if (hud) {
        if (hud->controls.floatingJoystick) hud->controls.floatingJoystick->gameObject()->SetActive(false);
        hud->EndGame();
    }
    PlaySound("MoveEvelator");
    if (gc && gc->playerMovement && !animMove.empty() && animMove[0]) {
        Transform* player = gc->playerMovement->transform();
        // As a child of the cabin the player is carried by its move. The parent must be set first,
        // because the position on the next line is relative to it.
        player->SetParent(animMove[0].get());
        player->SetLocalPosition(Vector3{0.0f, 0.105f, 0.0f});
        StartCoroutine(IeFaceOutOfCabin());
    }
}

Sequence Items::IeFaceOutOfCabin() {
    GameController* gc = GameController::ins;
    SetCamControl* look = gc && gc->playerMovement ? gc->playerMovement->setCamControl.get() : nullptr;
    if (!look || animMove.empty() || !animMove[0]) co_return;
    const Vector2 from = look->tempCamTarget;
    // Looks from this item towards the cabin's origin, so away from the button. With the button at
    // z 2 and the cabin at z 0 on the same x, the yaw is 180 degrees.
    const float yaw = YawTowards(transform()->position(), animMove[0]->position());
    // DeltaAngle picks the shorter way round: from 350 to a yaw of 10 the target becomes 370, a
    // turn of 20 degrees and not 340 back. The x part returns to level at 0.
    const Vector2 to{0.0f, from.y + Mathf::DeltaAngle(from.y, yaw)};
    for (float t = 0.0f; t < kTurnTime;) {
        co_await NextFrame{};
        t += Time::deltaTime();
        if (!look) co_return;
        // Clamped, so the last step lands exactly on the target even when a long frame overshoots
        // the second.
        const float u = Mathf::Clamp01(t / kTurnTime);
        const float f = u * u * (3.0f - 2.0f * u);  // eased in and out, as a head turns
        look->tempCamTarget = from + (to - from) * f;
    }
}

// Lowers the cabin by distanceMove from where it stands and ends the map when it arrives.
void Items::RideElevator() {
    IndicatorGreen();
    if (animMove.empty() || !animMove[0]) return;
    Transform* cabin = animMove[0].get();
    Vector3 down = cabin->localPosition();
    down.y -= distanceMove;
    Ref<Items> self = this;
    DOLocalMove(cabin, down, kRideTime).OnComplete([self] {
        if (self) self->EndMap();
    });
}

void Items::EndMap() {
    GameController* gc = GameController::ins;
    if (!gc) return;
    const int maps = GameManager::ins ? static_cast<int>(GameManager::ins->map.size()) : 0;
    // The index of the last map, 4 when there are five. Without a GameManager it is -1, which no
    // level from 0 upwards matches, so no progress is stored.
    const int last = maps - 1;
    if (UIManager::ins) UIManager::ins->ShowUI(gc->numLevel == last ? MenuUI::WinFullChapterUI : MenuUI::WinUI);
    gc->inGame = false;
    if (gc->mapController) world().Destroy(gc->mapController->gameObject());
    // Read once, so both tests below judge the same stored level.
    const int level = Prefs::LEVEL;
    if (level == last && level == gc->numLevel) Prefs::LEVEL_END = 1;
    // Only the furthest level moves progress on: with LEVEL at 2, winning level 2 stores 3, while
    // a replay of level 1 changes nothing. The last map sets LEVEL_END and leaves LEVEL as it is.
    if (gc->numLevel == level && level < last) Prefs::LEVEL = level + 1;
}

}  // namespace game
