#pragma once
// The vase of the flower room: placing the picked flower in it reveals the room,
// opens the vase's door parts and switches the room's music.
#include "game/items/Items.h"

namespace game {

class Flower : public Items {
public:
    Ref<GameObject> cam;      // the reveal's virtual camera
    Ref<GameObject> hoaIcon;  // the hint over the empty vase

    void ReleaseFlower() override;
    void CanShowPopupRewards(const std::string& name) override;

private:
    Sequence IeReleaseFlower();
    Sequence IeReveal();
};

}  // namespace game
