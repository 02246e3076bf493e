#pragma once
// A fixture that turns half a turn and back, every ten seconds, while it is on.
#include "game/common/Engine.h"

namespace game {

class SetBonCau : public Component {
public:
    void OnEnable() override;

private:
    Sequence IeTurn();
};

}  // namespace game
