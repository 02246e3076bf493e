#pragma once
// The poles of the thorn hall: shadows on the floor first, then a group of
// poles dropping every 10 s; and the exit road, opened 10 s after the player
// reaches the pole that leads out.
#include <vector>

#include "game/common/Engine.h"

namespace game {

class JumpingPole;

// One group of poles that drop together.
struct Jumping {
    std::vector<Ref<JumpingPole>> m_lstJumpingPole;
};

class JumpingPoleControl : public Component {
public:
    std::vector<Jumping> jumpingPoles;  // in drop order
    std::vector<Ref<GameObject>> m_lstObjShadow;
    std::vector<Ref<GameObject>> m_lstObjWall;  // the exit road
    Ref<Transform> m_useless;                   // only its scale tween times the fall sound
    int m_countActiveJumPole = 0;

    void OnEnable() override;

    void ActiveJumpingPole();
    Sequence IEActiveJumpingPole();
    void OpenRoad();
    Sequence IEAudioOpenRoad();

private:
    void DropGroup(const Jumping& group);
};

}  // namespace game
