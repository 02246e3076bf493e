#pragma once
// A third-stage jester's catch zone: the kill camera, its shake, the attack and
// then the lose screen.
#include <cstdint>

#include "engine/core/EnumList.h"
#include "game/common/Engine.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

class JesterChaiseMovement;

#define JESTER_NAMES(X) X(NONE) X(PURPLE) X(GREEN) X(GREENPURPLE)
enum class JesterName : int32_t { JESTER_NAMES(ENG_ENUM_VALUE) };

class BoxColliderJesterMap3 : public Component {
public:
    Ref<GameObject> cam;  // the kill camera, carrying a camera shake
    Ref<Animator> anim;
    Ref<AudioSource> audioSourceStep1;
    Ref<AudioSource> audioSourceStep2;
    Ref<JesterChaiseMovement> jesterChaise;  // may be unset
    JesterName jesterName = JesterName::NONE;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void CheckLoseJester();
    // Animation events.
    void AudioAttackJester();
    void AudioStep1Jester();
    void AudioStep2Jester();

private:
    Sequence IeLoseJester();
};

void RegisterBoxColliderJesterMap3(Registry& r);

}  // namespace game
