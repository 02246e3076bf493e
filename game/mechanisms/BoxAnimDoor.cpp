/*
 * Opens a double door on a timed sequence once the player enters its zone. IeOpen changes the
 * music if asked, shuts the trigger, and then plays the sound and moves the leaves after separate
 * delays.
 */
#include "game/mechanisms/BoxAnimDoor.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/AudioManager.h"
#include "game/flow/MapController.h"
#include "game/items/ItemSupport.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {
constexpr float kToSound = 0.5f;
// Counted from the sound, not from the trigger: the sound comes at 0.5 seconds and the leaves move
// at 1.5.
constexpr float kToMove = 1.0f;
}  // namespace

void BoxAnimDoor::OnTriggerEnter(Collider& other) {
    if (other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) StartCoroutine(IeOpen());
}

Sequence BoxAnimDoor::IeOpen() {
    if (playBGLeaf) MapController::SwitchToLeafMusic();
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
    co_await WaitSeconds{kToSound};
    PlaySound("OpenDoor");
    co_await WaitSeconds{kToMove};
    // Both leaves are needed; with one missing the sound has already played but neither leaf
    // moves.
    if (door.size() < 2 || !door[0] || !door[1]) co_return;
    // The leaves move in opposite directions from where they stand: with distanceMove 2, leaves at
    // z 1 and 3 end at -1 and 5.
    DOLocalMoveZ(door[0].get(), door[0]->localPosition().z - distanceMove, timeMove);
    DOLocalMoveZ(door[1].get(), door[1]->localPosition().z + distanceMove, timeMove);
}

void RegisterBoxAnimDoor(Registry& r) {
    r.Component<BoxAnimDoor>("BoxAnimDoor")
        .Field("door", &BoxAnimDoor::door)
        .Field("timeMove", &BoxAnimDoor::timeMove)
        .Field("distanceMove", &BoxAnimDoor::distanceMove)
        .Field("playBGLeaf", &BoxAnimDoor::playBGLeaf);
}

}  // namespace game
