#pragma once
// Tweens of a transform's position, rotation and scale. Each returns a handle
// for chaining settings; a null transform gives an inert handle. The tween's
// target is the transform: Tweens::Kill / Tweens::Rewind on it reach them all.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Interpolate.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

Tween DOMove(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
// Single-axis moves write only their own axis, so tweens of different axes (or
// several of the same one, the last writer winning) combine.
Tween DOMoveX(Transform* t, float end, float duration);
Tween DOMoveY(Transform* t, float end, float duration);
Tween DOMoveZ(Transform* t, float end, float duration);
Tween DOLocalMoveX(Transform* t, float end, float duration);
Tween DOLocalMoveY(Transform* t, float end, float duration);
Tween DOLocalMoveZ(Transform* t, float end, float duration);

// To Euler angles (degrees). Relative rotations always run beyond 360.
Tween DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* t, Quaternion end, float duration);
Tween DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration);

Tween DOScale(Transform* t, Vector3 end, float duration);
Tween DOScale(Transform* t, float end, float duration);

// Shakes of the local position, local rotation (strength in degrees) or local
// scale that end where they started. vibrato: swings per second; randomness:
// degrees (0..180) each swing may turn from straight back.
Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10, float randomness = 90.0f,
                      bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                   bool fadeOut = true);

// Hops to `end` along arcs `power` high (world or local position).
Tween DOJump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping = false);
Tween DOLocalJump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping = false);

}  // namespace eng
