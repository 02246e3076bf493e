/*
 * Holds the screen size, the canvases and the event systems of one world, and answers hit tests
 * against them. Both lists hold bare pointers that this code never deletes, so a canvas or event
 * system has to be removed before it is destroyed. A hit test sorts the canvases afresh, then
 * walks their graphics from the front canvas back. Once per Input phase the hook made in the
 * constructor hands the input state to the current event system.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

namespace eng {

UiSystem::UiSystem(World& world) : world_(world) {
    static_assert(kEventPhaseOrder > InputSystem::kPhaseOrder, "UI events read the frame's input state");
    // Made now rather than on the first frame: a system made inside a phase
    // would add its hook to the list being run.
    world.System<InputSystem>();
    // The hook captures this, so the system must outlive the world's use of its phase hooks.
    world.AddPhaseHook(Phase::Input, kEventPhaseOrder, [this] { ProcessEvents(); });
}

void UiSystem::SetScreenSize(Vector2 size) {
    screenSize_ = size;
    for (Canvas* c : canvases_) c->FitScreen(size);
}

// Negative insets count as zero and oversized ones leave zero width or height, never a negative
// one. On a 1280 by 720 screen, insets of 40 left, 0 bottom, 40 right and 20 top give {40, 0,
// 1200, 700}.
Rect UiSystem::safeArea() const {
    const float left = std::clamp(safeInsets_.x, 0.0f, screenSize_.x);
    const float bottom = std::clamp(safeInsets_.y, 0.0f, screenSize_.y);
    const float width = std::max(0.0f, screenSize_.x - left - std::max(0.0f, safeInsets_.z));
    const float height = std::max(0.0f, screenSize_.y - bottom - std::max(0.0f, safeInsets_.w));
    return {left, bottom, width, height};
}

void UiSystem::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }

namespace {

// Sibling indices from the world root down: comparing them gives hierarchy order.
std::vector<int> HierarchyKey(const GameObject& go, const std::vector<GameObject*>& roots) {
    std::vector<int> key;
    const Transform* t = go.transform();
    // Filled from the leaf up and reversed at the end: child 1 of root 2 collects 1, then 2, and
    // becomes {2, 1}. Its parent's key {2} is a prefix of that and so sorts first. A root absent
    // from the list gets the list's size as its index, which puts it last.
    for (; t->parent(); t = t->parent()) key.push_back(t->GetSiblingIndex());
    auto it = std::find(roots.begin(), roots.end(), t->gameObject());
    key.push_back(static_cast<int>(it - roots.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace

std::vector<Canvas*> UiSystem::RootCanvasesInDrawOrder() {
    std::vector<GameObject*> roots = world_.RootObjects();
    struct Entry {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (Canvas* c : canvases_) {
        if (!c->isActiveAndEnabled() || !c->isScreenSpace() || !c->isRootCanvas()) continue;
        // Keeps the canvas over the screen even after content or code moved it.
        c->FitScreen(screenSize_);
        entries.push_back({c, HierarchyKey(*c->gameObject(), roots)});
    }
    // The sorting order decides first, and hierarchy only breaks ties.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    for (const Entry& e : entries) out.push_back(e.canvas);
    return out;
}

Graphic* UiSystem::Raycast(Vector2 screenPoint) {
    std::vector<Canvas*> canvases = RootCanvasesInDrawOrder();
    // Starts at the canvas drawn last, so a hit there hides every canvas below it.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Graphic* top = nullptr;
        // Later in draw order is on top, so the last hit of the walk wins.
        ForEachGraphic(*(*it)->gameObject(), [&](Graphic& g, const UiGroupState& group) {
            if (g.raycastTarget && group.blocksRaycasts && g.Contains(screenPoint)) top = &g;
        });
        if (top) return top;
    }
    return nullptr;
}

void UiSystem::AddEventSystem(EventSystem* e) {
    // Adding one that is already listed moves it to the back, which makes it current. Removing the
    // current one hands the role back to the one added before it.
    std::erase(eventSystems_, e);
    eventSystems_.push_back(e);
}

void UiSystem::RemoveEventSystem(EventSystem* e) { std::erase(eventSystems_, e); }

EventSystem* UiSystem::currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }

void UiSystem::ProcessEvents() {
    EventSystem* es = currentEventSystem();
    if (!es) return;
    es->Process(world_.System<InputSystem>().state());
}

}  // namespace eng
