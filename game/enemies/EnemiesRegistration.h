#pragma once
// Registers the game's enemies components and the records and enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterEnemiesTypes(eng::Registry& r);

}  // namespace game
