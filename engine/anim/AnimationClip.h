#pragma once
// Keyframed local transform tracks and timed events. Each track drives one
// property of the animated object or of a descendant named by a slash path
// ("" is the object itself, "Lid/Handle" a grandchild).
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

enum class AnimProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct Vector3Key {
    float time = 0;
    Vector3 value;
};

struct AnimationTrack {
    std::string path;
    AnimProperty property = AnimProperty::LocalPosition;
    std::vector<Vector3Key> keys;  // sorted by time

    // Linear between keys, held before the first and after the last. Euler
    // angles interpolate per component, so a key pair 0 -> 360 turns a full turn.
    Vector3 Sample(float time) const;
};

enum class EventArgKind { None, Int, Float, String, Bool, Object };

// A call of a named operation on the animated object's components. The
// receiving operation takes the value of its own argument type; `kind` records
// which one content gave.
struct AnimationEvent {
    float time = 0;
    std::string function;
    EventArgKind kind = EventArgKind::None;
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    std::string stringValue;
    std::string objectPath;  // below the animated object; "." is the object itself
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds; the last key or event time when not given
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time

    // A clip may play an animation a model brings (content/models/<model>.glb):
    // it poses every MeshRenderer in the animated object and below it whose
    // model has an animation of that name (creatures sharing a skeleton share
    // a controller), while its own tracks and events run as usual. `model` is
    // the one the clip is checked against and takes its length from.
    std::string model;
    std::string modelAnimation;
    int modelAnimationIndex = -1;  // found when the controller loads with its models
    bool lengthFromModel = false;  // no length given: the model animation's own

    // Sorts keys and events and fills a missing length.
    void Finish();
    // Clip-local time for a time since the clip started.
    float LocalTime(double elapsed, bool looping) const;
    // Events passed while playback moved from `from` to `to` (seconds since the
    // clip started): those in (from, to], or [from, to] when `includeFrom`. A
    // looping clip repeats its events on every pass; a clip that does not loop
    // passes each event once.
    void CollectEvents(double from, double to, bool includeFrom, bool looping,
                       std::vector<const AnimationEvent*>& out) const;
};

}  // namespace eng
