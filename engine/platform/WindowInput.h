#pragma once
// Turns window events into the input module's events: the left mouse button
// is pointer 0, each finger its own pointer (ids from 1, so never the mouse's),
// keys by name without auto-repeat. Other buttons, resizes and quit are the
// runner's business and are skipped here.
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/platform/WindowEvent.h"

namespace eng {

void AppendInputEvents(const std::vector<WindowEvent>& events, std::vector<InputEvent>& out);

}  // namespace eng
