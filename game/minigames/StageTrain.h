#pragma once
// The job of a zone along the train track.
#include <cstdint>
#include "engine/core/EnumList.h"

namespace game {

// XuathientauEnemy: the enemy train is brought in
// DungtauPlayer: the player's train halts at the station
// DungTauEnemy: the enemy train stops
// TauLatPlayer: the player's train is slowed and the enemy stopped
// RemoveNoteBoardTrain: no job of its own
// BoxActiveFalseKangaroo: the kangaroo goes and the loose carriages fly off
// clang-format off
#define GAME_STAGE_TRAIN_VALUES(X) \
    X(XuathientauEnemy)            \
    X(DungtauPlayer)               \
    X(DungTauEnemy)                \
    X(TauLatPlayer)                \
    X(RemoveNoteBoardTrain)        \
    X(BoxActiveFalseKangaroo)
// clang-format on
enum class StageTrain : int32_t { GAME_STAGE_TRAIN_VALUES(ENG_ENUM_VALUE) };

}  // namespace game
