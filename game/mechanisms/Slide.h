#pragma once
// A slide or chute that carries the player along a waypoint path, touched or
// used: the look is suspended with the camera tilted down and the pawn's
// shapes are off for the ride. A slide that ends a stage also moves the game
// on to the next stage of the map while the player is still riding, then
// carries the player on along a second path into it.
#include <vector>

#include "game/items/Items.h"

namespace eng {
class WaypointPath;
}  // namespace eng

namespace game {

class Slide : public Items {
public:
    float speedLine = 6.0f;                      // path speed
    float rotationPlayer = 40.0f;                // camera pitch during the ride, degrees
    bool slideEndGame = false;                   // this slide ends the stage
    std::vector<Ref<GameObject>> kangarooChild;  // shown when the ride starts
    Ref<WaypointPath> pathSlideNextMap;          // the way on into the next stage

    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    // A second start while the ride is on (touched and used in one frame, or
    // used again from the saddle) is ignored: it would throw the rider back to
    // the top of the path.
    void MoveWithSlide() override;

    // End-of-path actions and the stage advance.
    void ResetBox();
    void ResetBoxNextMap();
    void CheckNamePopStartGame();

private:
    Sequence IeEndStage();
    void SwitchStage();

    bool riding_ = false;
};

}  // namespace game
