#pragma once
// The drone maze: a console the player uses on foot launches the drone from
// above the player's head into the maze; buttons only the drone can press
// raise maze doors and send the chasing jester back to its start, and the last
// one hands control back to the player, shows the opened way through two
// cut-in cameras and slides a double door open.
#include <vector>

#include "game/items/Items.h"

namespace game {

class JesterChaiseMovement;

class MiniGameJesterChaise : public Items {
public:
    Ref<JesterChaiseMovement> jesterChaise;  // may be absent
    Ref<Transform> posJesterTele;            // where the jester is put back
    Ref<Transform> posDroneTele;             // where the launched drone flies to
    Vector3 rotJester;                       // the jester's angles once put back
    bool moveDoorEnd = false;                // only opens the item's own door
    std::vector<Ref<Transform>> door;        // the two leaves of the double door
    std::vector<Ref<GameObject>> activeTrueObj;
    Ref<GameObject> cam;
    Ref<GameObject> cam1;
    float timeMoveDoor = 0.0f;
    float distanceMoveDoor = 0.0f;
    bool playBGLeaf = false;
    bool jesterDisplay = false;
    bool droneClickButton = false;

    void MiniGameJesterMap3() override;
    void OnTriggerEnter(Collider& other) override;

    void MoveDrone();

private:
    Sequence IeMazePress();
    Sequence IeCutIn();
    Sequence IeDoubleDoor();
    Sequence IeJesterBack();
    void MarkPressed();
    void RaiseMazeDoors();
    void SlideDoubleDoor();
    void StartHandover();
};

}  // namespace game
