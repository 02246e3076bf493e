#pragma once
// A content-set call of a component operation: button clicks and animation
// events name a target object, a component type and an operation (with no
// argument or one int, float, bool, string or object argument).
#include <string>

#include "engine/core/Object.h"

namespace eng {

class GameObject;

struct BindArg {
    enum class Kind { None, Int, Float, Bool, String, Object } kind = Kind::None;
    int i = 0;
    float f = 0.0f;
    bool b = false;
    std::string s;
    Ref<GameObject> obj;
};

struct Binding {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    BindArg arg;
    // False (with a logged error) when the target or operation is gone.
    bool Invoke() const;
    // Calls with a caller-supplied argument (animation events that carry their own value).
    bool Invoke(const BindArg& arg) const;
};

}  // namespace eng
