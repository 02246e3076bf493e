#pragma once
// A punching bag that hangs straight again each time it is switched on, however
// the boxes knocked it about before.
#include "game/common/Engine.h"

namespace game {

class SetSandbag : public Component {
public:
    void OnEnable() override;
};

}  // namespace game
