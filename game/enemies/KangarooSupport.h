#pragma once
// Steps the kangaroo encounters share: the lose ending, the cut-in on and off,
// the two moves every scripted kangaroo makes (turn to face a point, hop
// onto it) and the hopping walk made of them.
#include <vector>

#include "engine/tween/Tween.h"
#include "game/common/Engine.h"

namespace eng {
class Animator;
class Collider;
}  // namespace eng

namespace game::kangaroo {

constexpr float kCutInBlend = 0.5f;

Transform* PlayerTransform();
void SetBlendTime(float seconds);
// Activates the cut-in camera and takes the view (and the joystick) from the player.
void CutInOn(GameObject* cam);
void CutInOff(GameObject* cam);
// Lose screen, out of play, and the map root off (which ends every sequence in it).
void LoseEnding();
// A catch zone's first steps: its sphere off (one catch), the shaking kill camera on,
// the joystick locked and the view taken from the player.
void CatchOpening(GameObject* zone, GameObject* cam);
// "Run" off and the strike.
void PlayAttack(Animator* anim);
// After the catch's hold: the kill camera off and the lose ending.
void CatchEnding(GameObject* cam);
void PlaySound(const char* name);
void StopSound(const char* name);
// Whether a collider a zone met belongs to a monster. A zone hears of a body
// once, through whichever of its colliders touched first (often the catch
// sphere it carries), so the tag is read on the body those colliders move with
// as well.
bool IsMonster(Collider& other);
// Brings a switched-off kangaroo back into play at `where`. The hunter inside
// its root keeps the place it had when it went (where it caught the player, or
// fell off the ride), so it is set down at `where` too: otherwise it would come
// back right beside the player.
void ReturnAt(GameObject* kangaroo, const Transform* where);

// A 0.5 s linear turn of `self` to face `point` across the floor (local coordinates).
Tween FacePoint(Transform* self, const Transform* point);
// "Run" on, a 1 s linear hop of the local position onto the point's, 0.05 high;
// "Run" off at its end when `runOffAtEnd`.
Tween HopTo(Transform* self, const Transform* point, Animator* anim, bool runOffAtEnd = true);

// How long a hopping walk waits before its first turn and after each hop is
// launched (a wait shorter than the 1 s hop starts the next turn mid-air).
struct HopPace {
    float startWait;
    float afterHopWait;
};
// The scripted walk both first-stage kangaroos make: for each point in turn,
// face it, wait, hop onto it, wait. The points belong to the caller, whose
// sequence awaits this one and so outlives it.
Sequence HopAlong(Transform* self, const std::vector<Ref<Transform>>& points, Animator* anim, HopPace pace);

}  // namespace game::kangaroo
