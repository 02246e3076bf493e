#pragma once
// The game's start-up registration: every game area's components, records and
// enums. Content names them, so a program calls it (after the engine's) before
// it loads a scene.
namespace eng {
class Registry;
}  // namespace eng

namespace game {

void RegisterGameTypes(eng::Registry& r);

}  // namespace game
