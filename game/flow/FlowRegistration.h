#pragma once
// Registers the game's flow components and the records and enums their fields use.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterFlowTypes(eng::Registry& r);

}  // namespace game
