#pragma once
// Registers the game's mechanisms components and the records and enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterMechanismsTypes(eng::Registry& r);

}  // namespace game
