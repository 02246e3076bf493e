#pragma once
// The base of every component. Behaviour hooks are virtual and empty; the world
// only puts a component on its per-frame lists for the hooks its class overrides
// (found at compile time when the component is added).
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

enum Hook : uint8_t {
    HookStart = 1 << 0,
    HookUpdate = 1 << 1,
    HookLateUpdate = 1 << 2,
    HookFixedUpdate = 1 << 3,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    // Enabling runs the activation handler (and queues the first-frame step if it
    // never ran) when the object is active; disabling runs the deactivation handler.
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const { return live_; }

    // Registered type name (for messages and bindings); "" when unregistered.
    const std::string& typeName() const;

    // Timed sequences owned by this component. Refused (with a warning) when the
    // object is not active in the hierarchy.
    Coroutine StartCoroutine(Sequence co);
    void StopCoroutine(Coroutine& handle);
    void StopAllCoroutines();

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnApplicationPause(bool) {}

    template <class T>
    static constexpr uint8_t HooksOf() {
        uint8_t h = 0;
        if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) h |= HookStart;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= HookUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= HookLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= HookFixedUpdate;
        return h;
    }

private:
    friend class GameObject;
    friend class World;
    friend class Scheduler;
    friend class Registry;
    GameObject* gameObject_ = nullptr;
    mutable const std::string* typeName_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // activation handler delivered, deactivation not yet
    bool startQueued_ = false;
    bool destroyed_ = false;  // OnDestroy delivered
    bool pendingDestroy_ = false;
    uint8_t hooks_ = 0;
    int32_t slot_[3] = {-1, -1, -1};  // positions on the world's update/late/fixed lists
    int32_t routines_ = 0;            // live sequences owned
};

}  // namespace eng
