#pragma once
// Registers the audio source and the sound asset.
namespace eng {

class Registry;
void RegisterAudioTypes(Registry& r);

}  // namespace eng
