#pragma once
// The job of a zone along the train track.
#include <cstdint>

namespace game {

enum class StageTrain : int32_t {
    XuathientauEnemy = 0,        // the enemy train is brought in
    DungtauPlayer = 1,           // the player's train halts at the station
    DungTauEnemy = 2,            // the enemy train stops
    TauLatPlayer = 3,            // the player's train is slowed and the enemy stopped
    RemoveNoteBoardTrain = 4,    // no job of its own
    BoxActiveFalseKangaroo = 5,  // the kangaroo goes and the loose carriages fly off
};

}  // namespace game
