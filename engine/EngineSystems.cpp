/*
 * Asks a world for one system after another, from input to the scene manager, so that they exist
 * before the world's first step. The results are dropped because the world keeps what it creates;
 * other code gets the same systems through it later.
 */
#include "engine/EngineSystems.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void StartEngineSystems(World& world) {
    world.System<InputSystem>();
    world.System<UiSystem>();
    world.System<PhysicsSystem>();
    world.System<NavigationSystem>();
    world.System<TweenSystem>();
    world.System<AnimatorSystem>();
    world.System<CameraSystem>();
    world.System<AudioSystem>();
    world.System<RenderRegistry>();
    world.System<SceneManager>();
}

}  // namespace eng
