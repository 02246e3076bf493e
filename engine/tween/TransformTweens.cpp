/*
 * Animates transforms through one state type per kind of motion. The public functions turn a null
 * transform into an inert handle and otherwise build a state, which Launch completes and adds to a
 * runner. The states share one contract: Begin reads the current value as the start and fixes the
 * end or path, Apply writes the value for an eased progress, and Restore puts the start back.
 * Begin has to come first, because the other two use what it stored.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// Registers a tween made for transform `t` with the runner of t's world.
Tween Launch(Transform* t, std::shared_ptr<TweenState> s, float duration) {
    // Callers check `t` for null first. Without a runner the handle is inert, and setters chained
    // on it do nothing.
    TweenRunner* runner = Tweens::RunnerFor(t);
    if (!runner) return {};
    s->duration = duration;
    s->SetTarget(t);
    return runner->Add(std::move(s));
}

// Moves all three axes of the world or local position. Each step is computed from the stored
// start, not from the last written position, so snapping builds up no error: from 0 to 3 at
// progress 0.4 the exact 1.2 is written as 1, and the next step uses exact numbers again.
struct MoveTween : TweenState {
    Transform* t;
    bool local, snapping;
    Vector3 end, start, to;
    MoveTween(Transform* tr, bool l, Vector3 e, bool snap) : t(tr), local(l), snapping(snap), end(e) {}
    Vector3 Read() const { return local ? t->localPosition() : t->position(); }
    void Write(Vector3 p) const {
        if (snapping) p = Snap(p);
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    }
    void Begin() override {
        start = Read();
        to = relative ? start + end : end;
    }
    void Apply(float e, int) override { Write(Interpolate(start, to, e)); }
    void Restore() override { Write(start); }
};

// Moves one axis, with index 0, 1 or 2 for x, y or z. Restoring goes through the same Write, so a
// rewind returns this axis alone and keeps movement made on the others.
struct AxisMoveTween : TweenState {
    Transform* t;
    bool local;
    int axis;
    float end, start = 0, to = 0;
    AxisMoveTween(Transform* tr, bool l, int a, float e) : t(tr), local(l), axis(a), end(e) {}
    void Write(float v) const {
        // Read the other axes afresh every time: other tweens may be moving them.
        Vector3 p = local ? t->localPosition() : t->position();
        p[axis] = v;
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    }
    void Begin() override {
        start = (local ? t->localPosition() : t->position())[axis];
        to = relative ? start + end : end;
    }
    void Apply(float e, int) override { Write(Interpolate(start, to, e)); }
    void Restore() override { Write(start); }
};

// Rotates towards Euler angles in degrees. The start is kept as a quaternion, for the shortest way
// and the restore, and as angles, for interpolating them one by one. From y = 350 to an absolute
// 10, Fast turns 20 degrees forwards, while FastBeyond360 runs the angle down by 340.
struct RotateTween : TweenState {
    Transform* t;
    bool local;
    RotateMode mode;
    Vector3 endEuler, to;
    Quaternion start;
    Vector3 startEuler;
    RotateTween(Transform* tr, bool l, Vector3 e, RotateMode m) : t(tr), local(l), mode(m), endEuler(e) {}
    void Write(Quaternion q) const { local ? t->SetLocalRotation(q) : t->SetRotation(q); }
    void Begin() override {
        start = local ? t->localRotation() : t->rotation();
        startEuler = start.eulerAngles();
        to = relative ? startEuler + endEuler : endEuler;
        // A relative end may pass 360, such as 350 + 20 = 370, and only interpolating the angles
        // keeps whole turns: as a quaternion, a relative 360 would equal the start and not move.
        if (relative) mode = RotateMode::FastBeyond360;
    }
    void Apply(float e, int) override { Write(RotationAt(mode, start, startEuler, to, e)); }
    void Restore() override { Write(start); }
};

// Rotates between two orientations without Euler angles, so it cannot express whole turns. A
// relative end is multiplied on the right of the start, which turns the object about its own axes;
// swapping the factors would change the result.
struct QuaternionTween : TweenState {
    Transform* t;
    bool local;
    Quaternion end, start, to;
    QuaternionTween(Transform* tr, bool l, Quaternion e) : t(tr), local(l), end(e) {}
    void Write(Quaternion q) const { local ? t->SetLocalRotation(q) : t->SetRotation(q); }
    void Begin() override {
        start = local ? t->localRotation() : t->rotation();
        to = relative ? start * end : end;
    }
    void Apply(float e, int) override { Write(Quaternion::SlerpUnclamped(start, to, e)); }
    void Restore() override { Write(start); }
};

struct ScaleTween : TweenState {
    Transform* t;
    Vector3 end, start, to;
    ScaleTween(Transform* tr, Vector3 e) : t(tr), end(e) {}
    void Begin() override {
        start = t->localScale();
        to = relative ? start + end : end;
    }
    void Apply(float e, int) override { t->SetLocalScale(Interpolate(start, to, e)); }
    void Restore() override { t->SetLocalScale(start); }
};

enum class ShakeKind { Position, Rotation, Scale };

// Shakes the local position, rotation or scale along a ShakePath. Each step adds the path's offset
// to the stored start, so nothing accumulates. The relative flag has no effect here, as the path
// already consists of offsets.
struct ShakeTween : TweenState {
    Transform* t;
    ShakeKind kind;
    ShakeSettings settings;
    ShakePath path;
    Vector3 startV;
    Quaternion startQ;
    ShakeTween(Transform* tr, ShakeKind k, const ShakeSettings& s) : t(tr), kind(k), settings(s) {}
    void Begin() override {
        // The path is drawn when the shake starts, so its length is the one in force then.
        settings.duration = duration;
        // Each Begin draws a new path; without a runner the seed is 1, so equal settings then give
        // equal paths.
        path = ShakePath(settings, runner ? runner->NextSeed() : 1u);
        startQ = t->localRotation();
        startV = kind == ShakeKind::Position ? t->localPosition() : t->localScale();
    }
    void Apply(float e, int) override {
        switch (kind) {
            case ShakeKind::Position: t->SetLocalPosition(path.ValueAt(startV, e)); break;
            case ShakeKind::Scale: t->SetLocalScale(path.ValueAt(startV, e)); break;
            // The offset is taken as Euler degrees and applied on the right of the start, so the
            // shake is about the object's own axes.
            case ShakeKind::Rotation: t->SetLocalRotation(startQ * Quaternion::Euler(path.OffsetAt(e))); break;
        }
    }
    void Restore() override {
        switch (kind) {
            case ShakeKind::Position: t->SetLocalPosition(startV); break;
            case ShakeKind::Scale: t->SetLocalScale(startV); break;
            case ShakeKind::Rotation: t->SetLocalRotation(startQ); break;
        }
    }
};

// Moves along a straight line with arcs added on the y axis of the chosen space. With 2 jumps,
// progress 0.25 is the middle of the first hop and gets the full `power`, while 0.5 touches the
// line between the hops.
struct JumpTween : TweenState {
    Transform* t;
    bool local, snapping;
    Vector3 end, start, to;
    float power;
    int jumps;
    JumpTween(Transform* tr, bool l, Vector3 e, float p, int j, bool snap)
        : t(tr), local(l), snapping(snap), end(e), power(p), jumps(j) {}
    void Write(Vector3 p) const {
        // Rounding comes after the arc is added, so the height moves in whole units too: a `power`
        // of 0.4 over level ground at y = 0 doesn't show.
        if (snapping) p = Snap(p);
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    }
    void Begin() override {
        start = local ? t->localPosition() : t->position();
        to = relative ? start + end : end;
    }
    void Apply(float e, int) override { Write(JumpPosition(start, to, power, jumps, e)); }
    void Restore() override { Write(start); }
};

Tween Shake(Transform* t, ShakeKind kind, float duration, Vector3 strength, int vibrato, float randomness,
            bool snapping, bool fadeOut) {
    if (!t) return {};
    ShakeSettings s;
    s.duration = duration;
    s.strength = strength;
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.snapping = snapping;
    s.fadeOut = fadeOut;
    Tween tw = Launch(t, std::make_shared<ShakeTween>(t, kind, s), duration);
    // A shake's swings are its own curve; easing only paces them.
    tw.SetEase(Ease::Linear);
    // A caller can still chain another ease. Where that one overshoots, the path clamps the
    // progress, so the shake holds its end value.
    return tw;
}

Tween AxisMove(Transform* t, bool local, int axis, float end, float duration) {
    return t ? Launch(t, std::make_shared<AxisMoveTween>(t, local, axis, end), duration) : Tween{};
}

}  // namespace

Tween DOMove(Transform* t, Vector3 end, float duration, bool snapping) {
    // The bool after `t` selects world (false) or local (true) space, here and in the rotations
    // and jumps below.
    return t ? Launch(t, std::make_shared<MoveTween>(t, false, end, snapping), duration) : Tween{};
}
Tween DOLocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
    return t ? Launch(t, std::make_shared<MoveTween>(t, true, end, snapping), duration) : Tween{};
}

Tween DOMoveX(Transform* t, float end, float duration) { return AxisMove(t, false, 0, end, duration); }
Tween DOMoveY(Transform* t, float end, float duration) { return AxisMove(t, false, 1, end, duration); }
Tween DOMoveZ(Transform* t, float end, float duration) { return AxisMove(t, false, 2, end, duration); }
Tween DOLocalMoveX(Transform* t, float end, float duration) { return AxisMove(t, true, 0, end, duration); }
Tween DOLocalMoveY(Transform* t, float end, float duration) { return AxisMove(t, true, 1, end, duration); }
Tween DOLocalMoveZ(Transform* t, float end, float duration) { return AxisMove(t, true, 2, end, duration); }

Tween DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return t ? Launch(t, std::make_shared<RotateTween>(t, false, endEuler, mode), duration) : Tween{};
}
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return t ? Launch(t, std::make_shared<RotateTween>(t, true, endEuler, mode), duration) : Tween{};
}
Tween DORotateQuaternion(Transform* t, Quaternion end, float duration) {
    return t ? Launch(t, std::make_shared<QuaternionTween>(t, false, end), duration) : Tween{};
}
Tween DOLocalRotateQuaternion(Transform* t, Quaternion end, float duration) {
    return t ? Launch(t, std::make_shared<QuaternionTween>(t, true, end), duration) : Tween{};
}

Tween DOScale(Transform* t, Vector3 end, float duration) {
    return t ? Launch(t, std::make_shared<ScaleTween>(t, end), duration) : Tween{};
}
Tween DOScale(Transform* t, float end, float duration) { return DOScale(t, Vector3{end, end, end}, duration); }

Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    return Shake(t, ShakeKind::Position, duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
    return DOShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Rotation uses only the path's offsets, which are not snapped, so the snapping argument makes
    // no difference here.
    return Shake(t, ShakeKind::Rotation, duration, strength, vibrato, randomness, false, fadeOut);
}
Tween DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeRotation(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, ShakeKind::Scale, duration, strength, vibrato, randomness, false, fadeOut);
}
Tween DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return DOShakeScale(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween DOJump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping) {
    return t ? Launch(t, std::make_shared<JumpTween>(t, false, end, power, jumps, snapping), duration) : Tween{};
}
Tween DOLocalJump(Transform* t, Vector3 end, float power, int jumps, float duration, bool snapping) {
    return t ? Launch(t, std::make_shared<JumpTween>(t, true, end, power, jumps, snapping), duration) : Tween{};
}

}  // namespace eng
