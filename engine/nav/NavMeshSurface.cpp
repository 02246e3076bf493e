#include "engine/nav/NavMeshSurface.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgentBase.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavigationSystem.h"

namespace eng {

namespace {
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
    crowd_.reset();
    mesh_.Clear();
}

void NavMeshSurface::RunPendingBake() {
    pending_ = false;
    Bake();
}

void NavMeshSurface::Collect(GameObject& go, NavMeshGeometry& out) const {
    if (!go.activeInHierarchy()) return;
    if (const auto* m = go.GetComponent<NavMeshModifier>(); m && m->enabled() && m->ignoreFromBuild) return;
    if (go.GetComponent<NavAgentBase>()) return;
    const bool layerOn = go.layer < 0 || go.layer > 31 || (static_cast<unsigned>(layerMask) >> go.layer) & 1u;
    if (layerOn) {
        for (const Collector& c : Collectors()) c(go, out);
    }
    for (Transform* child : go.transform()->children()) Collect(*child->gameObject(), out);
}

bool NavMeshSurface::Bake() {
    NavMeshGeometry geometry;
    Collect(*gameObject(), geometry);
    return BakeFrom(geometry);
}

bool NavMeshSurface::BakeFrom(const NavMeshGeometry& geometry) {
    triedOnce_ = true;
    pending_ = false;
    // Agents on the old mesh are re-placed on the new one at the next step.
    if (auto* nav = world().FindSystem<NavigationSystem>()) {
        nav->RemoveSurface(this);
        if (isActiveAndEnabled()) nav->AddSurface(this);
    }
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

ENG_REGISTER(NavMeshSurface) {
    Registry::Get()
        .Component<NavMeshSurface>("NavMeshSurface")
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("cellHeight", &NavMeshSurface::cellHeight)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentClimb", &NavMeshSurface::agentClimb)
        .Field("agentSlope", &NavMeshSurface::agentSlope)
        .Field("layerMask", &NavMeshSurface::layerMask);
}

}  // namespace eng
