/*
 * Runs one navigation pass per frame from an AfterUpdate hook. Surfaces bake and refresh their
 * gates first, then agents without a mesh are placed and every agent syncs in, then the crowds
 * advance and the agents sync out. Both lists hold raw pointers that this class never deletes. A
 * removal during the pass only nulls its slot, so the running loops stay valid, and Compact drops
 * the nulls at the end.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/nav/NavAgentBase.h"
#include "engine/nav/NavMeshSurface.h"

namespace eng {

namespace {
// Among the AfterUpdate hooks: agents move after every Update has set its goals.
constexpr int kHookOrder = HookOrder::kNavigation;

template <class T>
void Erase(std::vector<T*>& v, T* item, bool stepping) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it == v.end()) return;
    if (stepping) {
        *it = nullptr;  // the loop over v is still running
    } else {
        v.erase(it);
    }
}
}  // namespace

NavigationSystem::NavigationSystem(World& world) : world_(world) {
    // The hook captures this, so the system must outlive the world's use of the hook.
    world_.AddPhaseHook(Phase::AfterUpdate, kHookOrder, [this] { Step(); });
}

void NavigationSystem::AddSurface(NavMeshSurface* surface) {
    if (std::find(surfaces_.begin(), surfaces_.end(), surface) == surfaces_.end()) surfaces_.push_back(surface);
}

void NavigationSystem::RemoveSurface(NavMeshSurface* surface) {
    Erase(surfaces_, surface, stepping_);
    // Its agents lose their footing and wait for another mesh.
    for (NavAgentBase* a : agents_) {
        if (a && a->surface_.get() == surface) a->Unplace();
    }
}

void NavigationSystem::AddAgent(NavAgentBase* agent) {
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void NavigationSystem::RemoveAgent(NavAgentBase* agent) { Erase(agents_, agent, stepping_); }

NavMeshSurface* NavigationSystem::SurfaceFor(const Transform* t) const {
    for (const Transform* p = t; p; p = p->parent()) {
        if (auto* s = p->gameObject()->GetComponent<NavMeshSurface>(); s && s->isActiveAndEnabled())
            return s->baked() ? s : nullptr;  // its own map's mesh, even when not baked yet
    }
    // Searched from the back, where a re-registered surface lands after its bake.
    for (auto it = surfaces_.rbegin(); it != surfaces_.rend(); ++it) {
        if (*it && (*it)->baked()) return *it;
    }
    return nullptr;
}

void NavigationSystem::Compact() {
    surfaces_.erase(std::remove(surfaces_.begin(), surfaces_.end(), nullptr), surfaces_.end());
    agents_.erase(std::remove(agents_.begin(), agents_.end(), nullptr), agents_.end());
}

void NavigationSystem::BakePending() {
    // A bake re-registers its surface: walk a copy.
    const std::vector<NavMeshSurface*> waiting = surfaces_;
    for (NavMeshSurface* s : waiting)
        if (s && s->bakePending()) s->RunPendingBake();
    Compact();
}

void NavigationSystem::Step() {
    stepping_ = true;
    // Indexed, because a bake re-registers its surface: that can null this slot and append a new
    // one, and growing the vector would break iterators. For the same reason the slot is tested
    // again after the bake.
    for (size_t i = 0; i < surfaces_.size(); ++i) {
        if (surfaces_[i] && surfaces_[i]->bakePending()) surfaces_[i]->RunPendingBake();
        if (surfaces_[i]) surfaces_[i]->UpdateGates();
    }
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavAgentBase* a = agents_[i];
        // SurfaceFor may give null here; the agent is then tried again on the next step.
        if (a && !a->isOnNavMesh()) a->TryPlace(SurfaceFor(a->transform()));
        if (a) a->SyncIn();
    }
    const float dt = world_.clock().deltaTime;
    for (NavMeshSurface* s : surfaces_) {
        if (s && s->crowd()) s->crowd()->Update(dt);
    }
    for (NavAgentBase* a : agents_) {
        if (a) a->SyncOut();
    }
    stepping_ = false;
    Compact();
}

}  // namespace eng
