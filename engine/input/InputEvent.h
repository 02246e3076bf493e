#pragma once
// What a backend (the SDL window, a script, a test) tells the input state. The
// backend translates its own events into these; nothing downstream knows SDL.
//
// Pointers: the mouse's left button is pointer 0, each finger has its own id
// (the window backend assigns small non-negative ids). Positions are in window
// pixels with the origin at the bottom-left and y up.
// Keys: by name, see KeyNames.h ("A".."Z", "0".."9", "Space", "Left", ...).
#include <string>

#include "engine/math/Math.h"

namespace eng {

struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };

    Type type = Type::PointerMove;
    int pointerId = 0;
    Vector2 position;
    std::string key;

    static InputEvent PointerDown(int id, Vector2 pos) { return {Type::PointerDown, id, pos, {}}; }
    static InputEvent PointerUp(int id, Vector2 pos) { return {Type::PointerUp, id, pos, {}}; }
    static InputEvent PointerMove(int id, Vector2 pos) { return {Type::PointerMove, id, pos, {}}; }
    static InputEvent KeyDown(std::string name) { return {Type::KeyDown, 0, {}, std::move(name)}; }
    static InputEvent KeyUp(std::string name) { return {Type::KeyUp, 0, {}, std::move(name)}; }

    bool isPointer() const { return type == Type::PointerDown || type == Type::PointerUp || type == Type::PointerMove; }
};

}  // namespace eng
