#pragma once
// Plays an animator controller on its object: moves the clips' tracks, follows
// transitions and calls animation events as bound operations on the object's
// components. Runs in the world's animator phase on scaled time. A disabled
// animator holds its pose and sends nothing; enabling it again, or activating
// its object again, starts it over from the entry state. Clips of a model's
// own animations pose the renderers drawing that model (see AnimationClip.h).
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorPlayback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {

class Transform;
class MeshRenderer;

class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1.0f;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    bool GetBool(const std::string& name);
    float GetFloat(const std::string& name);
    int GetInteger(const std::string& name);
    // Switches to the state at once, from its start.
    void Play(const std::string& stateName);
    const std::string& currentStateName();
    float stateTime();

    void OnEnable() override;
    void OnDisable() override;

    // One animator step of `dt` seconds of scaled time (the animator system calls it).
    void Advance(float dt);

private:
    AnimatorPlayback& Playback();
    void ApplyPose();
    void ApplyModelPose(const AnimationClip& clip);
    static int AnimationOf(const std::string& mesh, const std::string& animation);
    void Dispatch(const AnimationEvent& e);
    Transform* TrackTarget(size_t track, const std::string& path);

    AnimatorPlayback playback_;
    std::shared_ptr<const AnimatorController> bound_;
    std::vector<Ref<Transform>> targets_;
    std::vector<bool> resolved_;
    struct ModelTarget {
        Ref<MeshRenderer> renderer;
        int animation = -1;  // the clip's animation in that renderer's model
    };
    std::unordered_map<const AnimationClip*, std::vector<ModelTarget>> modelTargets_;
    std::set<std::string> warned_;
};

}  // namespace eng
