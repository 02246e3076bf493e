#pragma once
// Settings read on every frame: the look sensitivity (each frame the look
// turns) and the 3D view's drawing scale (each frame drawn). The store is
// asked once and again only after a write to the progress keys (the settings
// popup, a new game's default, a reset): a steady frame reads nothing from disk.
namespace game {

float LookSensitivity();

// The settings' scale of the 3D view, kDefaultRenderScale until the player
// picks one; always within kMinRenderScale..1.
inline constexpr float kDefaultRenderScale = 0.75f;
inline constexpr float kMinRenderScale = 0.5f;
float RenderScaleSetting();

}  // namespace game
