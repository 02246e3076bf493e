#pragma once
// The frame, in order. World::Step runs it; every engine system hooks into one
// of the phases below at the place this table gives it.
//
//   main-thread queue (work posted from other threads)
//   Input            input state (InputSystem), then UI pointer events (UiSystem)
//   Start            first-frame steps of components that became live
//   fixed steps      FixedUpdate, then FixedStep: physics and contact callbacks (PhysicsSystem)
//   Update
//   AfterUpdate      navigation agents (NavigationSystem)
//   timed sequences  coroutines and Invoke (Scheduler)
//   Tweens           (TweenSystem)
//   Animators        (AnimatorSystem)
//   LateUpdate
//   AfterLateUpdate  camera brain (CameraSystem)
//   Audio            sources advance by the frame's time (AudioSystem)
//   deferred destruction of what Destroy() asked for this frame
//   EndOfFrame       scene switches (SceneManager)
//
// Drawing is not a phase: the runner draws after Step returns, so it sees the
// frame after deferred destruction and scene switches. An object destroyed
// this frame is never drawn, and a scene switched this frame is drawn new.
namespace eng {

enum class Phase { Input, FixedStep, AfterUpdate, Tweens, Animators, AfterLateUpdate, Audio, EndOfFrame, Count };

// Order of hooks within their phase, lower first. Each system has its own
// slot, so the order does not depend on which system happened to be created
// first.
namespace HookOrder {
inline constexpr int kInput = 0;        // Input: fills the frame's input state
inline constexpr int kUiEvents = 50;    // Input: pointer events, which read that state
inline constexpr int kPhysics = 0;      // FixedStep
inline constexpr int kNavigation = 0;   // AfterUpdate: agents move after game code set their targets
inline constexpr int kTweens = 0;       // Tweens
inline constexpr int kAnimators = 0;    // Animators
inline constexpr int kCameraBrain = 0;  // AfterLateUpdate: after everything that moves a camera target
inline constexpr int kAudio = 0;        // Audio
inline constexpr int kSceneSwitch = 0;  // EndOfFrame
}  // namespace HookOrder

}  // namespace eng
