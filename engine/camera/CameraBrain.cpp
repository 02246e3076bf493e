/*
 * Moves the object it sits on, and the lens of a Camera there, to follow whichever virtual camera
 * CameraSystem passes in each frame. ProcessFrame compares that camera with the one it holds,
 * starts a blend or a cut on a change, then writes the resulting pose. Blend progress lives in the
 * brain, while poses are read afresh from the transforms.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {
// Eases in and out so a cut-in neither jerks away nor lands hard.
float BlendWeight(float t) {
    t = Mathf::Clamp01(t);
    // A quarter of the way through, the weight is 0.0625 * 2.5 = 0.15625; halfway it is exactly
    // 0.5.
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

void CameraBrain::Awake() { CameraSystem::For(world()).AddBrain(this); }
void CameraBrain::OnDestroy() {
    if (auto* sys = world().FindSystem<CameraSystem>()) sys->RemoveBrain(this);
}

CameraBrain::Pose CameraBrain::PoseOf(const VirtualCamera& v) {
    return {v.transform()->position(), v.transform()->rotation(), v.fieldOfView};
}

CameraBrain::Pose CameraBrain::CurrentPose() const {
    const Camera* cam = gameObject()->GetComponent<Camera>();
    // Without a Camera on this object there is no lens to read, so the last blend's starting value
    // stands in.
    return {transform()->position(), transform()->rotation(), cam ? cam->fieldOfView : fromPose_.fieldOfView};
}

void CameraBrain::Write(const Pose& p) {
    transform()->SetPositionAndRotation(p.position, p.rotation);
    if (Camera* cam = gameObject()->GetComponent<Camera>()) cam->fieldOfView = p.fieldOfView;
}

void CameraBrain::ProcessFrame(VirtualCamera* live, float dt) {
    if (live != live_.get()) {
        VirtualCamera* previous = live_.get();
        const bool wasBlending = blending_;
        live_ = live;
        if (!live) {
            // Nothing to show: the view freezes where it is.
            blending_ = false;
            from_.reset();
            return;
        }
        // A first camera has nothing to blend from, so it cuts too. This also keeps blendDuration_
        // above zero for the division below.
        if (!previous || defaultBlendTime <= 0.0f) {
            blending_ = false;
            from_.reset();
        } else {
            // Blend from what is on screen now. The outgoing camera keeps moving the
            // start of the blend only if it is still active and no blend was running.
            fromPose_ = CurrentPose();
            // In an interrupted blend the view lies between two cameras, so starting from the
            // outgoing camera's own pose would make it jump; the stored pose is used instead.
            from_ = (!wasBlending && previous->isActiveAndEnabled()) ? previous : nullptr;
            blending_ = true;
            blendDuration_ = defaultBlendTime;
            // The time step is not added on the frame of the change, so the weight is 0 and the
            // blend opens exactly on its starting pose.
            blendElapsed_ = 0.0f;
        }
    } else if (!live) {
        return;
    } else if (blending_) {
        blendElapsed_ += dt;
    }

    const Pose target = PoseOf(*live);
    // Also the ordinary path without a blend: the live camera's pose is copied every frame, so its
    // movement shows at once.
    if (!blending_ || blendElapsed_ >= blendDuration_) {
        blending_ = false;
        from_.reset();
        Write(target);
        return;
    }
    Pose from = fromPose_;
    if (VirtualCamera* f = from_.get(); f && f->isActiveAndEnabled()) from = PoseOf(*f);
    const float w = BlendWeight(blendElapsed_ / blendDuration_);
    Write({Vector3::LerpUnclamped(from.position, target.position, w),
           Quaternion::Slerp(from.rotation, target.rotation, w),
           Mathf::LerpUnclamped(from.fieldOfView, target.fieldOfView, w)});
}

void RegisterCameraBrain(Registry& r) {
    r.Component<CameraBrain>("CameraBrain").Field("defaultBlendTime", &CameraBrain::defaultBlendTime);
}

}  // namespace eng
