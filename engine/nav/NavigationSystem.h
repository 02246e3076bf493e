#pragma once
// Runs every navigation agent of a world once per frame, after Update, on
// scaled time: bakes surfaces that wait for it, places agents that were
// enabled, re-places agents whose transform was written, steers, and writes the
// agents' new poses back to their transforms.
#include <vector>

#include "engine/core/World.h"

namespace eng {

class NavAgentBase;
class NavMeshSurface;

class NavigationSystem : public WorldSystem {
public:
    explicit NavigationSystem(World& world);

    void AddSurface(NavMeshSurface* surface);
    void RemoveSurface(NavMeshSurface* surface);
    void AddAgent(NavAgentBase* agent);
    void RemoveAgent(NavAgentBase* agent);

    // The baked surface an agent walks: the nearest one above it in the hierarchy,
    // else the one baked last.
    NavMeshSurface* SurfaceFor(const Transform* t) const;

    void Step();
    // Bakes now the surfaces that wait for their first bake. A loader calls it
    // once the tree it built is as play will find it, so the bake (milliseconds
    // on a large map) falls in the load and not in the first frame of play.
    void BakePending();

private:
    void Compact();
    World& world_;
    std::vector<NavMeshSurface*> surfaces_;  // null = removed during a step
    std::vector<NavAgentBase*> agents_;
    bool stepping_ = false;
};

}  // namespace eng
