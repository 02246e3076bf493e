#pragma once
// Components whose colour a content-configured tween animation can change
// (images, materials, lights). Each kind registers how to find it on an object
// and how to read and write its colour, so the animation needs no knowledge of
// the UI or the renderer.
#include <functional>
#include <string>

#include "engine/math/Color.h"

namespace eng {

class Component;
class GameObject;

struct ColorTarget {
    std::string kind;  // for messages
    std::function<Component*(GameObject*)> find;
    std::function<Color(Component*)> get;
    std::function<void(Component*, Color)> set;
};

struct ColorTargets {
    static void Register(ColorTarget target);
    // The first registered kind present on the object; false when there is none.
    static bool Find(GameObject* object, Component*& component, const ColorTarget*& target);
};

}  // namespace eng
