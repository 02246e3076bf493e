#pragma once
// Small builders for headless screen tests: panels are created inactive so
// their fields are in place before their handlers first run.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Sprite.h"

namespace screens_test {

// A component on a new, inactive object; activate it with Show/SetActive.
template <class T>
T* Inactive(eng::World& w, const std::string& name, eng::Transform* parent = nullptr) {
    eng::GameObject* go = w.CreateGameObject(name, parent);
    go->SetActive(false);
    return go->AddComponent<T>();
}

inline eng::GameObject* Child(eng::World& w, const std::string& name, eng::Transform* parent, bool active = true) {
    eng::GameObject* go = w.CreateGameObject(name, parent);
    go->SetActive(active);
    return go;
}

inline std::shared_ptr<eng::Sprite> NamedSprite(const std::string& name) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = name;
    return s;
}

inline void Frames(eng::World& w, int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) w.Step(dt);
}

}  // namespace screens_test
