#pragma once
// Registers the game's ui components and the records and enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterUiTypes(eng::Registry& r);

}  // namespace game
