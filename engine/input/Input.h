#pragma once
// Game-code access to the running world's input, in the style the components
// were written in: Input::GetKeyDown("K"), Input::GetAxis("Horizontal").
#include <string_view>
#include <vector>

#include "engine/input/InputState.h"

namespace eng {

struct Input {
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);
    static int touchCount();
    static const std::vector<Touch>& touches();
    static const Touch* FindTouch(int fingerId);
    // Any touch or the left mouse button went down this frame (also over UI).
    static bool PrimaryPointerDown();
    static Vector2 mousePosition();
    // The current world's input state (created on first use).
    static InputState& state();
};

}  // namespace eng
