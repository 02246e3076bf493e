/*
 * Drops the pole groups one after another on a coroutine, and shows the exit road on another.
 * ActiveJumpingPole leads to DropGroup, which lowers the poles with tweens and marks them landed
 * in the completion callbacks. m_countActiveJumPole is both the next group's index and the number
 * dropped so far, and OnEnable sets it back to zero.
 */
#include "game/minigames/JumpingPoleControl.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/minigames/JumpingPole.h"
#include "game/minigames/MiniGameSupport.h"

namespace game {

namespace {

// Poles are laid out hidden this far above where they land.
constexpr float kDropHeight = 2.0f;
constexpr float kFallTime = 2.0f;
constexpr float kFallSoundDelay = 0.8f;
constexpr float kFirstDrop = 5.0f;
constexpr float kBetweenGroups = 10.0f;
constexpr float kRoadDelay = 10.0f;
// A landed pole reacts to the player standing on its top, not to one beside it.
const Vector3 kLandedTrigger{0.0f, 0.295f, 0.0f};

// Clearing the flag switches JumpingPole's trigger from losing the game to counting a landing.
void Land(JumpingPole& pole) {
    if (pole.m_boxCollider) pole.m_boxCollider->center = kLandedTrigger;
    pole.canAttackPlayer = false;
}

}  // namespace

// A revive puts every fallen pole back up, hidden, and closes the road.
void JumpingPoleControl::OnEnable() {
    m_countActiveJumPole = 0;
    for (const auto& shadow : m_lstObjShadow) ShowIfSet(shadow.get(), false);
    for (const auto& wall : m_lstObjWall) ShowIfSet(wall.get(), false);
    for (const Jumping& group : jumpingPoles)
        for (const auto& pole : group.m_lstJumpingPole) {
            // Dropping is what activates a pole, so hidden ones are skipped. A pole that fell from
            // local y 2 to 0 goes back to 2; one still waiting at 2 would end up at 4 without this
            // check.
            if (!pole || !pole->gameObject()->activeSelf()) continue;
            Transform* t = pole->transform();
            Vector3 p = t->localPosition();
            p.y += kDropHeight;
            t->SetLocalPosition(p);
            pole->gameObject()->SetActive(false);
        }
}

void JumpingPoleControl::ActiveJumpingPole() { StartCoroutine(IEActiveJumpingPole()); }

Sequence JumpingPoleControl::IEActiveJumpingPole() {
    co_await WaitSeconds{kFirstDrop};
    for (const auto& shadow : m_lstObjShadow) ShowIfSet(shadow.get(), true);
    // With three groups the drops come about 5, 15 and 25 seconds after the start.
    while (m_countActiveJumPole < static_cast<int>(jumpingPoles.size())) {
        DropGroup(jumpingPoles[static_cast<size_t>(m_countActiveJumPole)]);
        m_countActiveJumPole += 1;
        co_await WaitSeconds{kBetweenGroups};
    }
}

// The poles of a group land in list order as their falls complete.
void JumpingPoleControl::DropGroup(const Jumping& group) {
    // The sound comes 0.8 s into the 2 s fall, once for the whole group; without m_useless the
    // poles drop silently.
    if (m_useless)
        DOScale(m_useless.get(), Vector3{1, 1, 1}, kFallSoundDelay).OnComplete([] {
            PlayMiniGameSound("JumpingPoleFall");
        });
    // One index shared by the callbacks of this drop: a completion lands the next pole in the
    // list, not the one it was attached to. That works because the falls start together and last
    // equally long.
    auto landed = std::make_shared<size_t>(0);
    // The callbacks run after this function has returned, so they share a copy of the list instead
    // of relying on the group reference.
    const auto poles = std::make_shared<std::vector<Ref<JumpingPole>>>(group.m_lstJumpingPole);
    for (const auto& pole : *poles) {
        if (!pole) continue;
        pole->gameObject()->SetActive(true);
        pole->canAttackPlayer = true;
        Transform* t = pole->transform();
        DOLocalMoveY(t, t->localPosition().y - kDropHeight, kFallTime)
            .SetEase(Ease::InQuad)
            .OnComplete([landed, poles] {
                while (*landed < poles->size() && !(*poles)[*landed]) ++*landed;
                // Unset entries were stepped over just above: for a list of A, unset, C the first
                // completion lands A and the second lands C.
                if (*landed >= poles->size()) return;
                Land(*(*poles)[*landed]);
                ++*landed;
            });
    }
}

// JumpingPole::Landed calls this for a pole with checkMoveRoad set; it returns at once and the
// road follows after the delay.
void JumpingPoleControl::OpenRoad() { StartCoroutine(IEAudioOpenRoad()); }

Sequence JumpingPoleControl::IEAudioOpenRoad() {
    co_await WaitSeconds{kRoadDelay};
    PlayMiniGameSound("OpenRoad");
    for (const auto& wall : m_lstObjWall) ShowIfSet(wall.get(), true);
}

void RegisterJumpingPoleControl(Registry& r) {
    r.Record<Jumping>("Jumping").Field("m_lstJumpingPole", &Jumping::m_lstJumpingPole);
    r.Component<JumpingPoleControl>("JumpingPoleControl")
        .Field("jumpingPoles", &JumpingPoleControl::jumpingPoles)
        .Field("m_lstObjShadow", &JumpingPoleControl::m_lstObjShadow)
        .Field("m_lstObjWall", &JumpingPoleControl::m_lstObjWall)
        .Field("m_useless", &JumpingPoleControl::m_useless)
        .Method("ActiveJumpingPole", &JumpingPoleControl::ActiveJumpingPole)
        .Method("OpenRoad", &JumpingPoleControl::OpenRoad);
}

}  // namespace game
