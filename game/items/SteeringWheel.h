#pragma once
// A wheel of the first stage. A reveal wheel shows, through a short camera
// cut, what it switched on and arms the next item; a glasses wheel turns the
// glass panels open (or, without panels, arms a button after its turn).
#include "game/items/Items.h"

namespace game {

class SteeringWheel : public Items {
public:
    float timeDrag = 0.0f;          // not read
    bool checkClick = false;        // not read
    bool firstPick = false;         // not read
    Ref<GameObject> cam;            // the reveal cut
    Ref<GameObject> stickKangaroo;  // its renderer shows whether the stick is still in place
    Ref<GameObject> buttonsCircle;  // armed by a glasses wheel that has no glasses
    Ref<Transform> steeringWheel;   // the wheel model
    Ref<Transform> glasses;         // the glass panels' pivot
    bool buttonCircle = false;      // set: a glasses wheel; clear: a reveal wheel

    void OnDisable() override;

    void CanShowPopupRewards(const std::string& name) override;
    void SteeringWheelMap1() override;

    void SteeringWheelOpenGlassesNew();

private:
    Sequence IeOpenGlasses();
    Sequence IeReveal();
    bool StickInPlace() const;
};

}  // namespace game
