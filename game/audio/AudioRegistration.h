#pragma once
// Registers the game's audio components and the records and enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterAudioTypes(eng::Registry& r);

}  // namespace game
