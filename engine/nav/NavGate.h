#pragma once
// Marks a door or gate for navigation. Its solid colliders (its own and those
// below it) stay out of the bake; the floor they stand on is baked as walkable
// polygons of their own, and every navigation step those polygons are shut while
// one of the gate's colliders, as it stands now, still covers them, and open once
// the leaves have moved away, been switched off or hidden. Agents plan round a
// shut gate, wait at it, and go through when it opens.
//
// The footprint is where the colliders stand when the mesh is baked, also for a
// gate that is hidden then: place gates shut.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class Collider;
class Registry;

class NavGate : public Component {
public:
    struct Box {
        Vector3 min, max;
    };
    // World bounds of the gate's solid colliders. `standingOnly` leaves out
    // colliders that are switched off or on inactive objects.
    std::vector<Box> SolidBounds(bool standingOnly) const;
};

// World-space axis-aligned bounds of a collider as it is placed now.
NavGate::Box ColliderWorldBounds(const Collider& c);

void RegisterNavGate(Registry& r);

}  // namespace eng
