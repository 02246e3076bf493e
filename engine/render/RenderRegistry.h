#pragma once
// The world's live render components, kept in activation order. Components
// join when they become active and enabled and leave when they stop, so the
// renderer never walks the whole object list.
#include <vector>

#include "engine/core/World.h"

namespace eng {

class Renderer;
class Light;
class RenderSettings;
class ScreenFilter;

class RenderRegistry : public WorldSystem {
public:
    explicit RenderRegistry(World&) {}

    std::vector<Renderer*> renderers;
    std::vector<Light*> lights;
    std::vector<RenderSettings*> settings;
    std::vector<ScreenFilter*> screenFilters;

    template <class T>
    static void Join(World& w, std::vector<T*> RenderRegistry::*list, T* c) {
        auto& v = w.System<RenderRegistry>().*list;
        for (T* e : v)
            if (e == c) return;
        v.push_back(c);
    }
    // Leaving never creates the registry: it may run while the world shuts down.
    template <class T>
    static void Leave(World& w, std::vector<T*> RenderRegistry::*list, T* c) {
        if (auto* r = w.FindSystem<RenderRegistry>()) std::erase(r->*list, c);
    }
};

}  // namespace eng
