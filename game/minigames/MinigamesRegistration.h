#pragma once
// Registers the game's mini-game components and the enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterMinigamesTypes(eng::Registry& r);

}  // namespace game
