/*
 * Shows the train tutorial when the player enters the trigger, then switches its own object off,
 * HUD or not, so it cannot fire again until something else reactivates it.
 */
#include "game/minigames/BoxActiveTutorialTrain.h"

#include "engine/physics/Collider.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"

namespace game {

void BoxActiveTutorialTrain::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    if (GamePlayUI* hud = Hud()) SetActiveIfSet(hud->tutorials.tutorialTrain, true);
    gameObject()->SetActive(false);
}

void RegisterBoxActiveTutorialTrain(Registry& r) { r.Component<BoxActiveTutorialTrain>("BoxActiveTutorialTrain"); }

}  // namespace game
