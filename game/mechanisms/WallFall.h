#pragma once
// A floor plate (or wall section) that drops and comes back on a fixed cycle:
// raised for 3 s, a 1 s shudder, a 1 s fall, 2 s down, 0.5 s back up.
#include <vector>

#include "game/common/Engine.h"

namespace game {

class WallFall : public Component {
public:
    std::vector<Ref<Transform>> posMove;  // 0: the lowered place, 1: the raised place
    int timeFall = 0;                     // seconds before the first cycle

    void OnEnable() override;

    void MoveJumpPlate();

private:
    Sequence IeFirstWait();
    // One cycle; each step starts when the one before it ends.
    void Cycle();
    bool Places(Vector3& lowered, Vector3& raised) const;
};

}  // namespace game
