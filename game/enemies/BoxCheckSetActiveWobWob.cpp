/*
 * Enables the referenced animator when the player enters and switches its own object off, so one
 * activation gives one trigger. With no animator set, the zone still goes off.
 */
#include "game/enemies/BoxCheckSetActiveWobWob.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "game/storage/PreConsts.h"

namespace game {

void BoxCheckSetActiveWobWob::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_PLAYER)) return;
    gameObject()->SetActive(false);
    if (animator) animator->SetEnabled(true);
}

void RegisterBoxCheckSetActiveWobWob(eng::Registry& r) {
    r.Component<BoxCheckSetActiveWobWob>("BoxCheckSetActiveWobWob")
        .Field("animator", &BoxCheckSetActiveWobWob::animator);
}

}  // namespace game
