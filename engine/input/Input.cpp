/*
 * Forwards static input calls to the current world's InputState, which is looked up anew on each
 * call.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace eng {

InputState& Input::state() {
    static InputState detached;  // no world: reads as "nothing pressed"
    World* w = World::Current();
    // System creates the InputSystem on first use, so even a plain query may add it to the world.
    // After MakeCurrent on another world, the same calls read that world's input.
    return w ? w->System<InputSystem>().state() : detached;
}

bool Input::GetKey(std::string_view key) { return state().GetKey(key); }
bool Input::GetKeyDown(std::string_view key) { return state().GetKeyDown(key); }
bool Input::GetKeyUp(std::string_view key) { return state().GetKeyUp(key); }
float Input::GetAxis(std::string_view axis) { return state().GetAxis(axis); }
float Input::GetAxisRaw(std::string_view axis) { return state().GetAxisRaw(axis); }
int Input::touchCount() { return state().touchCount(); }
const std::vector<Touch>& Input::touches() { return state().touches(); }
const Touch* Input::FindTouch(int fingerId) { return state().FindTouch(fingerId); }
bool Input::PrimaryPointerDown() { return state().PrimaryPointerDown(); }
Vector2 Input::mousePosition() { return state().mousePosition(); }

}  // namespace eng
