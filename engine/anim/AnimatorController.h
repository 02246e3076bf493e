#pragma once
// An animator's state machine as content describes it: parameters, clips,
// states, transitions and the entry state. Loaded from JSON:
//
// {
//   "parameters": [ {"name": "Run", "type": "bool", "default": false},
//                   {"name": "Attack", "type": "trigger"} ],          // trigger|bool|float|int
//   "clips": [ {"name": "Open", "length": 1, "loop": false,
//               "tracks": [ {"path": "Lid", "property": "localEulerAngles",   // |localPosition|localScale
//                            "keys": [ {"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [-90, 0, 0]} ]} ],
//               "events": [ {"time": 0.5, "function": "Rewards", "float": 2} ] },
//                         // or "int", "string", "bool", "object" (a child path, "." for the object itself)
//             {"name": "Hop", "model": "Kangaroo", "animation": "Hop", "loop": true,   // a model's own clip
//              "events": [ {"time": 0.48, "function": "AudioStepKangaroo"} ]} ],
//                         // "animation" defaults to the clip's name, "length" to the animation's
//   "states": [ {"name": "Closed", "clip": "Closed"}, {"name": "Open", "clip": "Open", "speed": 1, "loop": false} ],
//   "entry": "Closed",                                              // the first state when left out
//   "transitions": [ {"from": "any", "to": "Open", "conditions": [ {"parameter": "Attack", "mode": "if"} ]},
//                    {"from": "Open", "to": "Closed", "exitTime": 1} ]
// }
//
// Condition modes: "if" / "ifNot" (bool, trigger), "greater" / "less" (float, int),
// "equals" / "notEqual" (int), each against "threshold". A transition needs
// conditions, an exit time (normalised state time) or both. Any-state
// transitions skip their own target state unless "canTransitionToSelf" is true.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"

namespace eng {

enum class AnimatorParameterType { Trigger, Bool, Float, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: non-zero is set
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    int clip = -1;  // none: the state holds the pose and takes no time
    float speed = 1;
    bool loop = false;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = false;
};

// Content names controllers like other assets: "Door" is animators/Door.json.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int entryState = 0;

    int FindState(std::string_view stateName) const;
    int FindParameter(std::string_view parameterName) const;
    int FindClip(std::string_view clipName) const;
    const AnimationClip* ClipOf(int state) const;

    // Null with a message naming the offending entry when the text is not a valid controller.
    static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string* error = nullptr);
    static std::shared_ptr<AnimatorController> LoadFile(const std::string& path, std::string* error = nullptr);
};

}  // namespace eng
