#pragma once
// The look sensitivity slider's stored value, as the look reads it on every
// frame it turns the camera. The store is asked once and again only after a
// write to the progress keys (the settings slider, a new game's default, a
// reset): a steady frame reads nothing from disk.
namespace game {

float LookSensitivity();

}  // namespace game
