#pragma once
// Registers the game's services components and the records and enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterServicesTypes(eng::Registry& r);

}  // namespace game
