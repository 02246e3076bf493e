#pragma once
// Registers the game's items components and the records and enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterItemsTypes(eng::Registry& r);

}  // namespace game
