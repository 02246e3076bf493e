#pragma once
// A fan of the thorn hall: blows (blades turning, wind showing, its zone
// pushing) for `timePlay` seconds, rests `timeStop` seconds, and keeps that
// rhythm while its object is active.
#include "game/common/Engine.h"

namespace game {

class FanAddForce;

class Fan : public Component {
public:
    Ref<FanAddForce> fanAddForce;
    Ref<GameObject> vfxWind;
    Ref<Transform> rotationObj;  // the blades
    float timePlay = 4.0f;       // seconds of blowing, and whole blade turns
    float timeStop = 3.0f;
    bool playFan = false;

    void OnEnable() override;
    void OnDisable() override;

    void SpawnWind();

private:
    Sequence IeWindCycle();
    void Blow(bool on);
};

}  // namespace game
