/*
 * Keeps the per-world lists of cameras, active virtual cameras and brains, which components join
 * and leave through their own lifecycle handlers. After each late update the hook set in the
 * constructor picks one live virtual camera and hands it to the brains with the world's delta
 * time. The lists hold plain pointers, so a component must remove itself before it goes away.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {
template <class T>
void Erase(std::vector<T*>& v, T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
}  // namespace

CameraSystem::CameraSystem(World& world) : world_(world) {
    // The hook captures this, so the system must exist for as long as the world can run the phase.
    world.AddPhaseHook(Phase::AfterLateUpdate, HookOrder::kCameraBrain, [this] { ProcessBrains(); });
}

void CameraSystem::SetScreenSize(int width, int height) {
    // Clamped to 1 because Camera divides by both sides for its aspect and viewport conversions.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

Camera* CameraSystem::main() const {
    // A camera set explicitly wins even while disabled; only the tag search below checks for that,
    // going in order of registration.
    if (Camera* c = main_.get()) return c;
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

void CameraSystem::SetMain(Camera* camera) { main_ = camera; }

VirtualCamera* CameraSystem::LiveVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : active_) {
        // Between priority 10 with order 3 and priority 10 with order 5, the second wins; a
        // priority of 11 beats both whatever its order.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationOrder() > best->activationOrder()))
            best = v;
    }
    return best;
}

void CameraSystem::AddCamera(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void CameraSystem::RemoveCamera(Camera* c) { Erase(cameras_, c); }

uint64_t CameraSystem::Activated(VirtualCamera* v) {
    if (std::find(active_.begin(), active_.end(), v) == active_.end()) active_.push_back(v);
    // Incremented before it is returned, so the first activation gets 1 and 0 stays free to mean
    // inactive. A repeated call adds no second entry but still yields a newer order.
    return ++activations_;
}
void CameraSystem::Deactivated(VirtualCamera* v) { Erase(active_, v); }

void CameraSystem::AddBrain(CameraBrain* b) {
    if (std::find(brains_.begin(), brains_.end(), b) == brains_.end()) brains_.push_back(b);
}
void CameraSystem::RemoveBrain(CameraBrain* b) { Erase(brains_, b); }

void CameraSystem::ProcessBrains() {
    // Chosen once per frame, so the brains all work from the same camera.
    VirtualCamera* live = LiveVirtualCamera();
    const float dt = world_.clock().deltaTime;
    // Copied: a brain's writes never add or remove brains, but stay safe if they do.
    const std::vector<CameraBrain*> brains = brains_;
    for (CameraBrain* b : brains)
        if (b->alive() && b->isActiveAndEnabled()) b->ProcessFrame(live, dt);
}

}  // namespace eng
