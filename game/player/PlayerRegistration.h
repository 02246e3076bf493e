#pragma once
// Registers the game's player components and the records and enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterPlayerTypes(eng::Registry& r);

}  // namespace game
