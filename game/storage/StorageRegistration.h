#pragma once
// Registers the game's storage components and the records and enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterStorageTypes(eng::Registry& r);

}  // namespace game
