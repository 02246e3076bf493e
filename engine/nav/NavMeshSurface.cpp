/*
 * Bakes the geometry under an object into a navigation mesh and keeps a crowd and the gates that
 * belong to it. OnEnable only marks a bake as pending; RunPendingBake later calls Bake, which
 * collects geometry down the tree, passes it to BakeFrom and sets the gates' first state. A gate's
 * position in gates_ is its number in the mesh, which is how UpdateGates gets from a polygon to
 * its colliders.
 */
#include "engine/nav/NavMeshSurface.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgentBase.h"
#include "engine/nav/NavGate.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavigationSystem.h"

namespace eng {

namespace {
// A function-local static is built on first use, so collectors can be registered during static
// initialization in any order.
std::vector<NavMeshSurface::Collector>& Collectors() {
    static std::vector<NavMeshSurface::Collector> list;
    return list;
}
}  // namespace

void NavMeshSurface::AddGeometryCollector(Collector collector) { Collectors().push_back(std::move(collector)); }

void NavMeshSurface::OnEnable() {
    world().System<NavigationSystem>().AddSurface(this);
    // The tree may still be under construction: bake on the next navigation step.
    if (!baked() && !triedOnce_) pending_ = true;
}

void NavMeshSurface::OnDisable() {
    if (auto* nav = world().FindSystem<NavigationSystem>()) nav->RemoveSurface(this);
}

void NavMeshSurface::OnDestroy() {
    gates_.clear();
    // The crowd was built on mesh_ and has to go before the mesh is cleared.
    crowd_.reset();
    mesh_.Clear();
}

void NavMeshSurface::RunPendingBake() {
    pending_ = false;
    Bake();
}

// Inactive subtrees are walked only for gates: a gate shown later shuts its way then.
void NavMeshSurface::Collect(GameObject& go, NavMeshGeometry& out, bool active) {
    // Once an ancestor is inactive, the whole subtree counts as inactive.
    active = active && go.activeSelf();
    if (const auto* m = go.GetComponent<NavMeshModifier>(); m && m->enabled() && m->ignoreFromBuild) return;
    if (go.GetComponent<NavAgentBase>()) return;
    // The gate's subtree is not walked further, so its colliders never become obstacles.
    // Switched-off colliders count here as well, because they may stand later.
    if (NavGate* gate = go.GetComponent<NavGate>()) {
        const int number = static_cast<int>(gates_.size());
        gates_.emplace_back(gate);
        for (const NavGate::Box& b : gate->SolidBounds(false)) out.AddGateArea(b.min, b.max, number);
        return;
    }
    // Layers outside 0 to 31 have no bit in the mask and always count. A mask of 5 (binary 101)
    // takes layers 0 and 2 but not 1.
    const bool layerOn = go.layer < 0 || go.layer > 31 || (static_cast<unsigned>(layerMask) >> go.layer) & 1u;
    if (active && layerOn) {
        for (const Collector& c : Collectors()) c(go, out);
    }
    for (Transform* child : go.transform()->children()) Collect(*child->gameObject(), out, active);
}

bool NavMeshSurface::Bake() {
    NavMeshGeometry geometry;
    gates_.clear();
    Collect(*gameObject(), geometry, true);
    const bool ok = BakeFrom(geometry);
    // Polygons start open after a bake; this shuts those whose gate stands closed now.
    UpdateGates();
    return ok;
}

void NavMeshSurface::UpdateGates() {
    if (gates_.empty() || !mesh_.valid()) return;
    const float climb = agentClimb;
    const float height = agentHeight;
    // Bounds are fetched once per gate, as several polygons can share one. A gate that has gone
    // leaves an empty list, and its floor opens.
    std::vector<std::vector<NavGate::Box>> standing(gates_.size());
    for (size_t i = 0; i < gates_.size(); ++i)
        if (gates_[i]) standing[i] = gates_[i]->SolidBounds(true);
    bool changed = false;
    const auto& polys = mesh_.gatePolygons();
    for (size_t k = 0; k < polys.size(); ++k) {
        const NavGatePolygon& p = polys[k];
        bool blocked = false;
        for (const NavGate::Box& b : standing[static_cast<size_t>(p.gate)]) {
            // A leaf lowered into the floor (top within a step) or lifted above
            // an agent's head leaves the way open; so does one slid to the side.
            const bool overlapsXZ = b.min.x < p.max.x && b.max.x > p.min.x && b.min.z < p.max.z && b.max.z > p.min.z;
            // With floor at 0, climb 0.4 and height 1.8, a leaf blocks if its top is above 0.4 and
            // its bottom below 1.8.
            const bool overlapsY = b.max.y > p.min.y + climb && b.min.y < p.max.y + height;
            if (overlapsXZ && overlapsY) {
                blocked = true;
                break;
            }
        }
        // The call stands first so that || cannot skip it once changed is true.
        changed = mesh_.SetGatePolygonBlocked(k, blocked) || changed;
    }
    if (changed && crowd_) crowd_->ReplanAll();
}

bool NavMeshSurface::BakeFrom(const NavMeshGeometry& geometry) {
    // Set even if the bake fails, so enabling the surface again does not retry it.
    triedOnce_ = true;
    pending_ = false;
    // Agents on the old mesh are re-placed on the new one at the next step.
    if (auto* nav = world().FindSystem<NavigationSystem>()) {
        nav->RemoveSurface(this);
        if (isActiveAndEnabled()) nav->AddSurface(this);
    }
    // Dropped before Build, which frees the Detour mesh the crowd runs on. After a failed build
    // there is no crowd.
    crowd_.reset();
    NavMeshSettings s;
    s.cellSize = cellSize;
    s.cellHeight = cellHeight;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentMaxClimb = agentClimb;
    s.agentMaxSlope = agentSlope;
    if (!mesh_.Build(geometry, s)) {
        Log::Warning("NavMeshSurface on \"" + gameObject()->name + "\" has no walkable geometry");
        return false;
    }
    Install();
    return true;
}

void NavMeshSurface::Install() { crowd_ = std::make_unique<NavCrowd>(mesh_); }

void RegisterNavMeshSurface(Registry& r) {
    r.Component<NavMeshSurface>("NavMeshSurface")
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("cellHeight", &NavMeshSurface::cellHeight)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentClimb", &NavMeshSurface::agentClimb)
        .Field("agentSlope", &NavMeshSurface::agentSlope)
        .Field("layerMask", &NavMeshSurface::layerMask);
}

}  // namespace eng
