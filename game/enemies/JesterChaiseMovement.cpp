/*
 * Sends the jester after the player once a starting wait is over. OnEnable starts IeStartChase,
 * which fills targetJester, and Update then gives the agent that transform's current position on
 * each frame. When jesterComplex is set, Update also raises the agent's speed at a fixed interval.
 */
#include "game/enemies/JesterChaiseMovement.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/JesterSupport.h"
#include "game/player/PlayerMovement.h"

namespace game {

namespace {
constexpr float kSpeedUpEvery = 7.0f;
constexpr float kSpeedUpFactor = 1.3f;
}  // namespace

void JesterChaiseMovement::OnEnable() { StartCoroutine(IeStartChase()); }

Sequence JesterChaiseMovement::IeStartChase() {
    co_await WaitSeconds{timeWait};
    // Looked up after the wait, so the chase goes to whichever player is there when it begins.
    PlayerMovement* player = jester::Player();
    targetJester = player ? player->transform() : nullptr;
    if (anim) anim->SetTrigger("Run");
}

void JesterChaiseMovement::Update() {
    // The speed-up clock runs from activation, also while waiting and while
    // another scene holds the agent: the combined jester only gets faster.
    if (jesterComplex) {
        timeDuoi += Time::deltaTime();
        if (timeDuoi >= kSpeedUpEvery) {
            // Time beyond the 7 seconds is dropped, not carried over. An agent with speed 4 would
            // go to 5.2 and then 6.76, and no upper limit is applied here.
            timeDuoi = 0.0f;
            if (aIJesterChaise) aIJesterChaise->speed *= kSpeedUpFactor;
        }
    }
    // A disabled agent is given no destination, so a scene that switches it off can hold the
    // jester still.
    if (targetJester && aIJesterChaise && aIJesterChaise->enabled())
        aIJesterChaise->SetDestination(targetJester->position());
}

void RegisterJesterChaiseMovement(Registry& r) {
    r.Component<JesterChaiseMovement>("JesterChaiseMovement")
        .Field("aIJesterChaise", &JesterChaiseMovement::aIJesterChaise)
        .Field("anim", &JesterChaiseMovement::anim)
        .Field("targetJester", &JesterChaiseMovement::targetJester)
        .Field("boxJester", &JesterChaiseMovement::boxJester)
        .Field("timeWait", &JesterChaiseMovement::timeWait)
        .Field("jesterComplex", &JesterChaiseMovement::jesterComplex)
        .Field("timeDuoi", &JesterChaiseMovement::timeDuoi);
}

}  // namespace game
