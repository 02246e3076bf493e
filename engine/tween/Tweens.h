#pragma once
// Tweens keyed on their target, and tweens of any property through a getter and
// a setter. A tween's target is the component whose property it moves (the
// transform for moves, rotations, scales, shakes and jumps).
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace eng {

class Component;
class GameObject;
class TweenRunner;
class World;

struct Tweens {
    // Stops every live tween of the target; with complete, each first jumps to its
    // end and runs its completion. Returns how many were stopped.
    static int Kill(const Component* target, bool complete = false);
    // Puts back the start values of the target's live tweens and stops them.
    static int Rewind(const Component* target);
    // The object's own components, transform included.
    static int Kill(const GameObject* object, bool complete = false);
    static int Rewind(const GameObject* object);
    static bool IsTweening(const Component* target);

    // Tweens of other properties. The tween dies with `target` (when given) and
    // runs in the target's world, else in the current one.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                    const Component* target = nullptr);
    static Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration,
                    const Component* target = nullptr);
    static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
                    const Component* target = nullptr);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                    const Component* target = nullptr);

    // The world a tween on `target` belongs to; null when there is none.
    static TweenRunner* RunnerFor(const Component* target);
    // The easing used where none is named, for one world.
    static void SetDefaultEase(World& world, Ease ease);
};

}  // namespace eng
