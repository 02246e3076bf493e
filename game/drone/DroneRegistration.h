#pragma once
// Registers the game's drone components and the records and enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterDroneTypes(eng::Registry& r);

}  // namespace game
