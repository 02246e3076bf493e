#pragma once
// What the window reports each frame, free of SDL types. Positions are window
// pixels with the origin at the bottom-left and y up (the input module's
// convention), already scaled to the drawable size.
#include <string>

#include "engine/math/Math.h"

namespace eng {

struct WindowEvent {
    enum class Type {
        MouseDown,
        MouseUp,
        MouseMove,
        FingerDown,
        FingerUp,
        FingerMove,
        KeyDown,
        KeyUp,
        Resize,
        FocusLost,
        FocusGained,
        Quit
    };

    Type type = Type::Quit;
    int button = 0;       // mouse: 0 left, 1 middle, 2 right, 3+ extra buttons
    int fingerId = 0;     // touch: small id >= 1, stable while that finger is down
    Vector2 position;     // mouse and touch
    std::string key;      // keys: lower-case name ("a", "space", "left", "shift", "escape", ...)
    bool repeat = false;  // key held down and repeating
    int width = 0;        // resize: new drawable size
    int height = 0;
};

}  // namespace eng
