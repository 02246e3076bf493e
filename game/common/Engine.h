#pragma once
// What every game component sees of the engine.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace game {
using namespace eng;
}  // namespace game
