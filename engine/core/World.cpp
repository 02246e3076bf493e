/*
 * Owns the game objects and drives them through a frame. Step advances the clock, then runs
 * starts, fixed steps, updates, sequences and late updates, with phase hooks in between.
 * Activation flows down the tree through Propagate, which wakes components and hands them to
 * SetLive; that enters them in the per-hook lists RunList walks. Destroy only marks and queues,
 * and FlushDestroyed does the removal near the end of the frame. Handlers may change the world
 * while these loops run, so list entries are nulled in place and compacted later.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Trace.h"

namespace eng {
namespace {
World* g_current = nullptr;
constexpr int kUpdate = 0, kLate = 1, kFixed = 2;
constexpr uint8_t kListHook[3] = {HookUpdate, HookLateUpdate, HookFixedUpdate};
}  // namespace

World::World() : scheduler_(*this) {}

World::~World() {
    // Handlers still run on the way out so systems can let go of their components.
    for (GameObject* root : RootObjects()) DestroyImmediate(root);
    // Settles whatever those handlers queued. systems_ is cleared after objects_, so handlers
    // still find their systems.
    FlushDestroyed();
    objects_.clear();
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }
void World::MakeCurrent() { g_current = this; }

GameObject* World::NewObject(std::string name, Transform* parent, bool constructed) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    // The slot that push_back fills below. DestroyNow uses it to release the object without a
    // search, so index and position must agree.
    raw->worldIndex_ = static_cast<int32_t>(objects_.size());
    raw->scene_ = parent ? parent->gameObject()->scene_ : currentScene_;
    raw->constructed_ = constructed;
    objects_.push_back(std::move(go));
    raw->transform_ = raw->AddComponent<Transform>();
    if (parent) {
        // Linked by hand rather than through SetParent: a new transform starts dirty already, and
        // SetParent would refresh activation even for an unconstructed object.
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    }
    if (constructed) RefreshActivation(raw);
    return raw;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent, true);
}

GameObject* World::CreateUnconstructed(std::string name, Transform* parent) {
    return NewObject(std::move(name), parent, false);
}

void World::FinishConstruction(GameObject* root) {
    // Mark the whole tree first so handlers that look at siblings see them constructed.
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->constructed_ = true;
        for (Transform* c : g->transform_->children_) stack.push_back(c->gameObject());
    }
    RefreshActivation(root);
}

void World::RefreshActivation(GameObject* go) { Propagate(go); }

void World::Propagate(GameObject* go) {
    Transform* parent = go->transform_->parent_;
    const bool parentActive = !parent || parent->gameObject()->activeInHierarchy_;
    // A false constructed_ keeps the object inactive whatever its own flag says, which holds back
    // handlers while loading and forces deactivation in DestroyNow. An unchanged result ends the
    // walk, since children depend on the parent only through activeInHierarchy_.
    const bool want = go->activeSelf_ && parentActive && go->constructed_;
    if (want == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = want;
    // Handlers may add components, change activation or destroy things: index
    // loops, and every step re-checks that the change it carries still holds.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (go->activeInHierarchy_ != want) break;
        Component* c = go->components_[i].get();
        if (c->destroyed_) continue;
        if (want) {
            if (c->pendingDestroy_) continue;
            if (!c->awoken_) {
                // Set before the call, so an Awake that sets off another activation pass is not
                // run twice.
                c->awoken_ = true;
                c->Awake();
                if (go->activeInHierarchy_ != want) break;
            }
            if (c->enabled_ && !c->live_) SetLive(c, true);
        } else {
            if (c->live_) SetLive(c, false);
            // SetLive leaves sequences alone, so deactivation has to stop them here, even for a
            // component that was not live.
            if (c->routines_ > 0) scheduler_.StopAll(c);
        }
    }
    if (go->activeInHierarchy_ != want) return;
    // Copied because handlers may reorder or move children during the loop; one that has left this
    // parent is skipped.
    const std::vector<Transform*> kids = go->transform_->children_;
    for (Transform* t : kids)
        if (t->parent_ == go->transform_) Propagate(t->gameObject());
}

void World::OnComponentLive(Component* c, bool live) { SetLive(c, live); }

void World::SetLive(Component* c, bool live) {
    if (c->live_ == live) return;
    c->live_ = live;
    if (live) {
        for (int l = 0; l < 3; ++l)
            if ((c->hooks_ & kListHook[l]) && c->slot_[l] < 0) {
                c->slot_[l] = static_cast<int32_t>(lists_[l].size());
                lists_[l].push_back(c);
            }
        if (!c->started_) QueueStart(c);
        c->OnEnable();
    } else {
        RemoveFromLists(c);
        c->OnDisable();
    }
}

void World::RemoveFromLists(Component* c) {
    for (int l = 0; l < 3; ++l)
        if (c->slot_[l] >= 0) {
            // Nulling instead of erasing keeps the other components' slots and a RunList pass in
            // progress valid; slot_ gives the place directly, and -1 means not listed.
            lists_[l][static_cast<size_t>(c->slot_[l])] = nullptr;
            c->slot_[l] = -1;
            listsDirty_[l] = true;
        }
}

void World::QueueStart(Component* c) {
    if (c->startQueued_ || c->started_) return;
    c->startQueued_ = true;
    pendingStarts_.push_back(c);
}

void World::RunStarts() {
    // Starts queued by other starts run in the same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* c = pendingStarts_[i];
        // Cleared even when the start is skipped below, so a component disabled before its turn
        // can be queued again when it next goes live.
        c->startQueued_ = false;
        if (c->started_ || !c->live_ || c->pendingDestroy_ || c->gameObject_->pendingDestroy_) continue;
        // Set with or without a Start hook, because RunList passes over components that have not
        // started.
        c->started_ = true;
        if (c->hooks_ & HookStart) c->Start();
    }
    pendingStarts_.clear();
}

void World::RunList(int l) {
    auto& list = lists_[l];
    // The length is taken up front, so a component that goes live during the pass waits for the
    // next one. Indexing stays valid when the list grows.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || c->gameObject_->pendingDestroy_ || c->pendingDestroy_) continue;
        switch (l) {
            case kUpdate: c->Update(); break;
            case kLate: c->LateUpdate(); break;
            default: c->FixedUpdate(); break;
        }
    }
    if (!listsDirty_[l]) return;
    size_t w = 0;
    // Closes the gaps in order and renumbers: from A, null, B, the slot of B goes from 2 to 1.
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        list[r]->slot_[l] = static_cast<int32_t>(w);
        list[w++] = list[r];
    }
    list.resize(w);
    listsDirty_[l] = false;
}

void World::AddPhaseHook(Phase phase, int order, std::function<void()> fn) {
    // A hook added while hooks run (a system created by a handler) joins after the pass.
    if (runningPhase_) {
        // The flag covers every phase, so a hook for another phase waits too; sorting or growing a
        // vector under RunPhase's loop would disturb it.
        pendingHooks_.push_back({phase, HookEntry{order, hookSeq_++, std::move(fn)}});
        return;
    }
    auto& v = hooks_[static_cast<int>(phase)];
    v.push_back({order, hookSeq_++, std::move(fn)});
    // The stable sort alone keeps registration order among equals: orders 10, 0, 10 run as 0,
    // first 10, second 10.
    std::stable_sort(v.begin(), v.end(), [](const HookEntry& a, const HookEntry& b) { return a.order < b.order; });
}

void World::RunPhase(Phase p) {
    auto& v = hooks_[static_cast<int>(p)];
    const bool outer = !runningPhase_;
    runningPhase_ = true;
    for (size_t i = 0; i < v.size(); ++i) v[i].fn();
    if (!outer) return;
    runningPhase_ = false;
    auto pending = std::move(pendingHooks_);
    pendingHooks_.clear();
    for (auto& [phase, entry] : pending) AddPhaseHook(phase, entry.order, std::move(entry.fn));
}

void World::RunFixedSteps() {
    if (clock_.timeScale <= 0.0f) return;
    const float savedDelta = clock_.deltaTime;
    // Catch the fixed clock up with the scaled clock.
    const double target = clock_.time;
    const double eps = 1e-7;
    // With a step of 0.02, fixedTime 0 and time 0.05, steps end at 0.02 and 0.04; 0.06 would
    // overshoot, so the remaining 0.01 carries over to a later frame. The small margin keeps
    // rounding from delaying a step that falls right on the target.
    while (clock_.fixedTime + clock_.fixedDeltaTime <= target + eps) {
        clock_.fixedTime += clock_.fixedDeltaTime;
        clock_.inFixedTimeStep = true;
        // Fixed handlers read the fixed step as deltaTime; the frame's own value is restored after
        // the loop, before Update needs it.
        clock_.deltaTime = clock_.fixedDeltaTime;
        RunList(kFixed);
        RunPhase(Phase::FixedStep);
        clock_.inFixedTimeStep = false;
    }
    clock_.deltaTime = savedDelta;
}

void World::Step(float unscaledDt) {
    MakeCurrent();
    Clock& c = clock_;
    c.unscaledDeltaTime = unscaledDt;
    // Clamped before scaling: with a maximum of 0.1 and a time scale of 2, a frame of 0.5 advances
    // game time by 0.2. This also bounds how many fixed steps a long stall can cause. The unscaled
    // clocks still take the full 0.5.
    c.deltaTime = std::min(unscaledDt, c.maximumDeltaTime) * c.timeScale;
    c.time += c.deltaTime;
    c.unscaledTime += unscaledDt;
    c.realtimeSinceStartup += unscaledDt;
    ++c.frameCount;
    // First of the frame, so every trace line of the frame carries its stamp.
    Trace::SetClock(c.frameCount, c.time);

    MainThread::Drain();
    RunPhase(Phase::Input);
    // Must precede the lists, which skip unstarted components. One that goes live for the first
    // time after this point starts, and gets its first update, next frame.
    RunStarts();
    RunFixedSteps();
    RunList(kUpdate);
    RunPhase(Phase::AfterUpdate);
    scheduler_.Tick();
    RunPhase(Phase::Tweens);
    RunPhase(Phase::Animators);
    RunList(kLate);
    RunPhase(Phase::AfterLateUpdate);
    RunPhase(Phase::Audio);
    // Queued objects are gone before the EndOfFrame hooks run; what those hooks destroy waits for
    // the next flush.
    FlushDestroyed();
    RunPhase(Phase::EndOfFrame);
}

void World::Destroy(GameObject* go) {
    if (!go || go->pendingDestroy_) return;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // The whole subtree is marked at once, so starts and updates skip it for the rest of the
        // frame. Only the top object is queued, as DestroyNow collects the children itself.
        g->pendingDestroy_ = true;
        for (Transform* c : g->transform_->children_) stack.push_back(c->gameObject());
    }
    destroyQueue_.emplace_back(go);
}

void World::Destroy(Component* c) {
    if (!c || c->pendingDestroy_) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    c->pendingDestroy_ = true;
    destroyComponentQueue_.emplace_back(c);
}

void World::SendApplicationPause(bool paused) {
    // A handler may create or destroy objects: call a snapshot, skipping the dead.
    std::vector<Ref<Component>> targets;
    for (const auto& go : objects_)
        for (const auto& c : go->components())
            if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (const Ref<Component>& c : targets)
        if (Component* live = c.get(); live && live->isActiveAndEnabled()) live->OnApplicationPause(paused);
}

void World::DestroyImmediate(GameObject* go) {
    if (!go || !go->alive()) return;
    DestroyNow(go);
}

void World::DestroyNow(GameObject* go) {
    if (!go->alive() || go->worldIndex_ < 0) return;
    // Deactivate the subtree (deactivation handlers), then destroy handlers.
    go->constructed_ = false;
    Propagate(go);
    std::vector<GameObject*> subtree{go};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform_->children_) subtree.push_back(c->gameObject());
    // Every destroy handler in the subtree runs, parents first, before the second loop releases
    // anything, so handlers can still reach the other objects of the tree.
    for (GameObject* g : subtree) {
        g->pendingDestroy_ = true;
        for (size_t i = 0; i < g->components_.size(); ++i) RetireComponent(g->components_[i].get());
    }
    go->transform_->Detach();
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            // Checked again because a destroy handler may have started a sequence after its
            // component was retired.
            if (c->routines_ > 0) scheduler_.StopAll(c.get());
            c->MarkDead();
        }
        g->MarkDead();
        const int32_t idx = g->worldIndex_;
        g->worldIndex_ = -1;
        // Leaves a null hole so that other objects keep their worldIndex_ until FlushDestroyed
        // compacts the vector; loops over objects_ can meet such holes in between.
        if (idx >= 0) objects_[static_cast<size_t>(idx)].reset();
    }
    compactObjects_ = true;
}

// Ends a component's sequences and frame steps and runs its destroy handler
// (once, and only if it ever woke).
void World::RetireComponent(Component* c) {
    if (c->routines_ > 0) scheduler_.StopAll(c);
    RemoveFromLists(c);
    if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
    }
    c->destroyed_ = true;
}

void World::FlushDestroyed() {
    // Destroy handlers may destroy more; keep going until nothing is left.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        std::vector<Ref<Component>> comps;
        // Swapped out so that handlers can append to the member queue during the loop; the outer
        // loop picks those entries up.
        comps.swap(destroyComponentQueue_);
        for (const Ref<Component>& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            GameObject* g = c->gameObject_;
            if (!g->alive() || g->worldIndex_ < 0) continue;
            if (c->live_) SetLive(c, false);
            RetireComponent(c);
            c->MarkDead();
            auto& v = g->components_;
            v.erase(std::remove_if(v.begin(), v.end(), [c](const auto& p) { return p.get() == c; }), v.end());
        }
        std::vector<Ref<GameObject>> gos;
        gos.swap(destroyQueue_);
        for (const Ref<GameObject>& ref : gos)
            if (GameObject* g = ref.get(); g && g->worldIndex_ >= 0) DestroyNow(g);
    }
    if (!compactObjects_) return;
    size_t w = 0;
    for (size_t r = 0; r < objects_.size(); ++r) {
        if (!objects_[r]) continue;
        objects_[r]->worldIndex_ = static_cast<int32_t>(w);
        if (w != r) objects_[w] = std::move(objects_[r]);
        ++w;
    }
    objects_.resize(w);
    compactObjects_ = false;
}

std::vector<GameObject*> World::RootObjects(int scene) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (o && !o->transform_->parent_ && (scene < 0 || o->scene_ == scene)) out.push_back(o.get());
    return out;
}

GameObject* World::FindRoot(std::string_view name) const {
    for (const auto& o : objects_)
        if (o && !o->transform_->parent_ && o->name == name && !o->pendingDestroy_) return o.get();
    return nullptr;
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* root = go->transform_->root();
    // The mark goes on the root because UnloadScene looks only at roots; passing a child therefore
    // keeps its whole tree.
    root->gameObject()->dontDestroyOnLoad_ = true;
}

void World::UnloadScene(int scene) {
    for (GameObject* root : RootObjects(scene))
        if (!root->dontDestroyOnLoad_) DestroyNow(root);
    // Also carries out everything else queued for destruction, whichever scene it belongs to.
    FlushDestroyed();
}

}  // namespace eng
