#pragma once
// Sits on the main camera and drives it from the live virtual camera. When the
// live camera changes it blends position, rotation and lens to the new one over
// the default blend time in force when it notices the change (after the late
// step of that frame), or cuts when that time is 0. A running blend keeps the
// length it started with. Without a live camera the view stays where it was.
// Blends advance in scaled time.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace eng {

class VirtualCamera;

class CameraBrain : public Component {
public:
    float defaultBlendTime = 2.0f;  // seconds

    float DefaultBlendTime() const { return defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { defaultBlendTime = seconds; }

    VirtualCamera* ActiveVirtualCamera() const { return live_.get(); }
    bool IsBlending() const { return blending_; }
    // Length of the running blend (0 when not blending).
    float BlendDuration() const { return blending_ ? blendDuration_ : 0.0f; }

    void Awake() override;
    void OnDestroy() override;

    // Once per frame, after the late step (the camera system calls it).
    void ProcessFrame(VirtualCamera* live, float dt);

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 60.0f;
    };
    static Pose PoseOf(const VirtualCamera& v);
    Pose CurrentPose() const;
    void Write(const Pose& p);

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> from_;  // the outgoing camera, while it is still active
    Pose fromPose_;            // its pose when the blend began (or the view mid-blend)
    bool blending_ = false;
    float blendDuration_ = 0.0f;
    float blendElapsed_ = 0.0f;
};

}  // namespace eng
