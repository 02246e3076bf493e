/*
 * Looks up objects and touch controls in the world for scripts and reports where they are on
 * screen. FindObject resolves a name or path and FindElement adds position and state to its
 * result. Joystick and LookPad instead search by component type through FirstLive. Nothing is
 * cached, so each call sees the hierarchy as it is then.
 */
#include "engine/ui/UiScriptTargets.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/FixedTouchField.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

Vector2 ScreenCentre(const GameObject& go) {
    // A RectTransform gives the middle of its rectangle; other objects give the x and y of their
    // position as they stand.
    if (auto* rt = go.GetComponent<RectTransform>()) {
        Vector3 c = rt->worldCentre();
        return {c.x, c.y};
    }
    Vector3 p = go.transform()->position();
    return {p.x, p.y};
}

// Depth first, in hierarchy order; stops when `visit` returns true.
bool Walk(GameObject* go, const std::function<bool(GameObject*)>& visit) {
    // An object awaiting destruction hides its whole subtree from the search.
    if (go->pendingDestroy()) return false;
    if (visit(go)) return true;
    for (Transform* c : go->transform()->children())
        if (Walk(c->gameObject(), visit)) return true;
    return false;
}

template <class T>
T* FirstLive(World& world) {
    T* found = nullptr;
    for (GameObject* root : world.RootObjects())
        if (Walk(root, [&](GameObject* go) {
                T* c = go->GetComponent<T>();
                // A disabled component does not end the search; the walk goes on into its children
                // and later siblings.
                if (c && c->isActiveAndEnabled()) found = c;
                return found != nullptr;
            }))
            break;
    return found;
}

}  // namespace

GameObject* UiScriptTargets::FindObject(std::string_view nameOrPath) const {
    std::vector<GameObject*> roots = world_.RootObjects();
    size_t slash = nameOrPath.find('/');
    // Only the first slash splits: "Hud/Panel/Fire" looks for a root "Hud" and passes "Panel/Fire"
    // to Find. "Hud/" means the root itself.
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        std::string_view rest = nameOrPath.substr(slash + 1);
        GameObject* fallback = nullptr;
        for (GameObject* root : roots) {
            if (root->name != rootName || root->pendingDestroy()) continue;
            Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
            if (!t) continue;
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
            // Several roots may share a name, so an inactive match is only remembered while later
            // roots are tried for an active one.
            if (!fallback) fallback = t->gameObject();
        }
        return fallback;
    }
    GameObject* active = nullptr;
    GameObject* inactive = nullptr;
    for (GameObject* root : roots) {
        Walk(root, [&](GameObject* go) {
            if (go->name != nameOrPath) return false;
            if (go->activeInHierarchy()) {
                active = go;
                return true;
            }
            // Returning false after noting the first inactive match keeps the walk going, so an
            // active object of that name wins even from a later root.
            if (!inactive) inactive = go;
            return false;
        });
        if (active) return active;
    }
    return inactive;
}

ScriptTargets::Element UiScriptTargets::FindElement(std::string_view nameOrPath) {
    GameObject* go = FindObject(nameOrPath);
    if (!go) return {};
    const Vector2 centre = ScreenCentre(*go);
    const Vector2 screen = world_.System<UiSystem>().screenSize();
    // Tests the centre alone, edges included: an element half in view with its centre outside
    // counts as off screen, and being on screen does not mean being active.
    const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= screen.x && centre.y <= screen.y;
    return {true, go->activeInHierarchy(), centre, go->transform()->position(), onScreen};
}

std::optional<ScriptTargets::Stick> UiScriptTargets::Joystick() {
    FloatingJoystick* stick = FirstLive<FloatingJoystick>(world_);
    if (!stick) return std::nullopt;
    float range = stick->radiusPixels();
    if (range <= 0) range = 50.0f;  // no background: any push well past the drag threshold
    return Stick{ScreenCentre(*stick->gameObject()), range};
}

std::optional<Vector2> UiScriptTargets::LookPad() {
    FixedTouchField* pad = FirstLive<FixedTouchField>(world_);
    if (!pad) return std::nullopt;
    return ScreenCentre(*pad->gameObject());
}

}  // namespace eng
