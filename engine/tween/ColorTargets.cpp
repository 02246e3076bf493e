/*
 * Keeps one shared list of the component kinds whose colour can be animated, and looks up which of
 * them an object carries.
 */
#include "engine/tween/ColorTargets.h"

#include <vector>

namespace eng {
namespace {
// Built on first use, so a Register call during static initialisation finds it ready.
std::vector<ColorTarget>& Kinds() {
    static std::vector<ColorTarget> kinds;
    return kinds;
}
}  // namespace

void ColorTargets::Register(ColorTarget target) { Kinds().push_back(std::move(target)); }

// Registration order decides when several kinds match. The outputs are written only on success,
// and target points into the list, so a later Register may invalidate it.
bool ColorTargets::Find(GameObject* object, Component*& component, const ColorTarget*& target) {
    if (!object) return false;
    for (const ColorTarget& k : Kinds()) {
        if (Component* c = k.find(object)) {
            component = c;
            target = &k;
            return true;
        }
    }
    return false;
}

}  // namespace eng
