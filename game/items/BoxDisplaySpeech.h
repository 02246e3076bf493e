#pragma once
// A designer's marker for where a speech line is shown; it carries no data and
// does nothing by itself, so maps that place it load and play unchanged.
#include "game/common/Engine.h"

namespace game {

class BoxDisplaySpeech : public Component {};

}  // namespace game
