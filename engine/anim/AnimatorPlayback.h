#pragma once
// The running state of one animator: parameter values, the current state and
// its time. Update moves time on, fires the events passed and follows
// transitions; SamplePose hands out the current clip's values per track.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace eng {

class AnimatorPlayback {
public:
    AnimatorPlayback() = default;
    explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    bool valid() const { return controller_ != nullptr; }

    // Back to the entry state at time 0 with every parameter at its default.
    void Reset();

    // False when the controller has no parameter of that name and type.
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    bool SetBool(std::string_view name, bool value);
    bool SetFloat(std::string_view name, float value);
    bool SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    // Jumps to the state at once, from its start. False for an unknown state.
    bool Play(std::string_view stateName);

    int currentState() const { return state_; }
    const std::string& currentStateName() const;
    float stateTime() const { return static_cast<float>(time_); }
    float normalizedTime() const;
    // The current clip's own time: wrapped when the state loops, held at the end when not.
    float clipTime() const;

    // `dt` already carries the animator's own speed.
    void Update(float dt, std::vector<const AnimationEvent*>& fired);
    void SamplePose(const std::function<void(const AnimationTrack&, Vector3)>& apply) const;

private:
    int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
    bool Holds(const AnimatorCondition& c) const;
    bool TryTransitions();
    void Enter(int state);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    double time_ = 0;
    bool fresh_ = true;  // no time has passed in this state yet: events at 0 are still due
};

}  // namespace eng
