#pragma once
// The world: every live object, the frame loop and its phases, clocks, random
// numbers, timed sequences, deferred destruction and the engine systems that
// hook into the frame. engine/core/FrameOrder.h holds the order of a frame.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

namespace eng {

// Engine systems (physics, tweens, audio, camera brain, ...) live in the world,
// created on first use, and subscribe to phases.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose frame is running (or the last one made current). Game code's
    // Time:: and Random:: read it.
    static World* Current();
    void MakeCurrent();

    // A new, active object at the root (or under parent); its components' creation
    // and activation handlers run as they are added.
    GameObject* CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    // For loaders: an object whose handlers are held back until FinishConstruction(root).
    GameObject* CreateUnconstructed(std::string name, Transform* parent);
    // Brings a loaded tree to life: creation and activation handlers, parents first.
    void FinishConstruction(GameObject* root);

    // Deferred to the end of the frame; children go with it.
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    // Removes at once (tests and teardown); runs the same handlers.
    void DestroyImmediate(GameObject* go);

    // One frame of dt seconds of real time.
    void Step(float unscaledDt);

    // The application went to the background (true) or came back (false): every
    // live component hears it through OnApplicationPause, oldest object first.
    void SendApplicationPause(bool paused);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RandomSource& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    template <class S>
    S& System() {
        auto it = systems_.find(typeid(S));
        if (it != systems_.end()) return static_cast<S&>(*it->second);
        auto sys = std::make_unique<S>(*this);
        S& ref = *sys;
        systemOrder_.push_back(sys.get());
        systems_.emplace(typeid(S), std::move(sys));
        return ref;
    }
    template <class S>
    S* FindSystem() {
        auto it = systems_.find(typeid(S));
        return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    // Hooks run in (order, registration) order within their phase.
    void AddPhaseHook(Phase phase, int order, std::function<void()> fn);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjects(int scene = -1) const;
    GameObject* FindRoot(std::string_view name) const;

    // Scenes: objects created while a scene is current belong to it.
    int currentScene() const { return currentScene_; }
    void SetCurrentScene(int scene) { currentScene_ = scene; }
    void DontDestroyOnLoad(GameObject* go);
    // Destroys (now) every root of `scene` not marked to survive, after deactivating it.
    void UnloadScene(int scene);

    // Re-evaluates active-in-hierarchy for go's subtree and runs the handlers of
    // whatever changed (after SetActive, SetParent or construction).
    void RefreshActivation(GameObject* go);

    // Lists of components with per-frame hooks (internal to the object model).
    void OnComponentLive(Component* c, bool live);
    void QueueStart(Component* c);

private:
    friend class GameObject;
    void Propagate(GameObject* go);
    void SetLive(Component* c, bool live);
    void RunPhase(Phase p);
    void RunStarts();
    void RunFixedSteps();
    void RunList(int list);
    void FlushDestroyed();
    void DestroyNow(GameObject* go);
    void RemoveFromLists(Component* c);
    void RetireComponent(Component* c);
    GameObject* NewObject(std::string name, Transform* parent, bool constructed);

    Clock clock_;
    RandomSource random_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> lists_[3];  // Update, LateUpdate, FixedUpdate; null = removed
    bool listsDirty_[3] = {false, false, false};
    std::vector<Component*> pendingStarts_;
    // Weak handles: an entry may be destroyed by another before its turn.
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> destroyComponentQueue_;
    struct HookEntry {
        int order;
        int seq;
        std::function<void()> fn;
    };
    std::vector<HookEntry> hooks_[static_cast<int>(Phase::Count)];
    std::vector<std::pair<Phase, HookEntry>> pendingHooks_;
    bool runningPhase_ = false;
    int hookSeq_ = 0;
    std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;
    int currentScene_ = 0;
    bool compactObjects_ = false;
};

}  // namespace eng
