#pragma once
// What an input script names, found in a world's UI: elements by object name
// or path, the on-screen stick and the look pad.
#include "engine/input/ScriptPlayer.h"

namespace eng {

class World;
class GameObject;

class UiScriptTargets : public ScriptTargets {
public:
    explicit UiScriptTargets(World& world) : world_(world) {}

    Element FindElement(std::string_view nameOrPath) override;
    std::optional<Stick> Joystick() override;
    std::optional<Vector2> LookPad() override;

    // "A/B/C" from a root named A; a plain name anywhere, the first active
    // object of that name in hierarchy order winning over inactive ones.
    GameObject* FindObject(std::string_view nameOrPath) const;

private:
    World& world_;
};

}  // namespace eng
