#pragma once
// The world's cameras: the screen size the runner reports, the cameras and
// which of them is the main one, the virtual cameras in activation order, and
// the brains, processed once per frame after the late step.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

class Camera;
class VirtualCamera;
class CameraBrain;

class CameraSystem : public WorldSystem {
public:
    explicit CameraSystem(World& world);

    static CameraSystem& For(World& world) { return world.System<CameraSystem>(); }

    // Pixels of the view the game draws into (the runner sets it; 1280x720 until then).
    void SetScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // The registered main camera if it still exists, else the first enabled camera
    // on an active object tagged "MainCamera".
    Camera* main() const;
    void SetMain(Camera* camera);

    // The live virtual camera: highest priority among the active ones, ties going
    // to the most recently activated. Null when none is active.
    VirtualCamera* LiveVirtualCamera() const;

    // Bookkeeping called by the components.
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    uint64_t Activated(VirtualCamera* v);
    void Deactivated(VirtualCamera* v);
    void AddBrain(CameraBrain* b);
    void RemoveBrain(CameraBrain* b);

private:
    void ProcessBrains();

    World& world_;
    int width_ = 1280;
    int height_ = 720;
    Ref<Camera> main_;
    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> active_;
    std::vector<CameraBrain*> brains_;
    uint64_t activations_ = 0;
};

}  // namespace eng
