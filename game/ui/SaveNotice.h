#pragma once
// A small line on top of every screen while progress cannot be saved (a full
// disk, a read-only data folder). The game goes on with what it holds in
// memory; the notice goes away once a write succeeds again.
#include "game/common/Engine.h"

namespace game {

class SaveNotice : public Component {
public:
    Ref<GameObject> notice;

    void Update() override;
};

}  // namespace game
