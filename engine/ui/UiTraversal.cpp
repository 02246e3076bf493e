#include "engine/ui/UiTraversal.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

UiGroupState ApplyGroups(const GameObject& go, UiGroupState state) {
    for (const auto& c : go.components()) {
        auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (!g || !g->isActiveAndEnabled()) continue;
        if (g->ignoreParentGroups) state = UiGroupState{};
        state.alpha *= g->alpha;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
        state.interactable = state.interactable && g->interactable;
    }
    return state;
}

UiGroupState GroupStateAt(const GameObject& go) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = go.transform(); t; t = t->parent()) chain.push_back(t->gameObject());
    UiGroupState state;
    // A group that ignores its parents cuts off everything above it, so apply from the top down.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = ApplyGroups(**it, state);
    return state;
}

namespace {

void Walk(GameObject& go, UiGroupState state, const std::function<void(Graphic&, const UiGroupState&)>& visit) {
    if (!go.activeInHierarchy()) return;
    state = ApplyGroups(go, state);
    for (const auto& c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) visit(*g, state);
    // Copy: a visitor may not reshape the tree, but keep the walk safe if it does.
    std::vector<Transform*> children = go.transform()->children();
    for (Transform* child : children) Walk(*child->gameObject(), state, visit);
}

}  // namespace

void ForEachGraphic(GameObject& root, const std::function<void(Graphic&, const UiGroupState&)>& visit) {
    UiGroupState above;
    if (Transform* p = root.transform()->parent()) above = GroupStateAt(*p->gameObject());
    Walk(root, above, visit);
}

}  // namespace eng
