/*
 * Translates window events to input events one by one, in order, appending to whatever the
 * caller's list already holds and keeping no state between calls.
 */
#include "engine/platform/WindowInput.h"

namespace eng {

void AppendInputEvents(const std::vector<WindowEvent>& events, std::vector<InputEvent>& out) {
    using T = WindowEvent::Type;
    for (const WindowEvent& e : events) {
        switch (e.type) {
            case T::MouseDown:
                if (e.button == 0) out.push_back(InputEvent::PointerDown(0, e.position));
                break;
            case T::MouseUp:
                if (e.button == 0) out.push_back(InputEvent::PointerUp(0, e.position));
                break;
            // Moves pass whether or not a button is held, so hovering reaches the input module
            // too.
            case T::MouseMove: out.push_back(InputEvent::PointerMove(0, e.position)); break;
            case T::FingerDown: out.push_back(InputEvent::PointerDown(e.fingerId, e.position)); break;
            case T::FingerUp: out.push_back(InputEvent::PointerUp(e.fingerId, e.position)); break;
            case T::FingerMove: out.push_back(InputEvent::PointerMove(e.fingerId, e.position)); break;
            case T::KeyDown:
                // A held key thus gives one KeyDown until its KeyUp.
                if (!e.repeat) out.push_back(InputEvent::KeyDown(e.key));
                break;
            case T::KeyUp: out.push_back(InputEvent::KeyUp(e.key)); break;
            // Listed without a default, so a compiler's switch warning can point here when Type
            // gains a value.
            case T::Resize:
            case T::FocusLost:
            case T::FocusGained:
            case T::Quit: break;
        }
    }
}

}  // namespace eng
