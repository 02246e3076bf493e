#pragma once
// The navigation mesh of a map: put on the map's root, it bakes the walkable
// static geometry under it the first time it is active (on the next frame, once
// the whole tree exists) and keeps the mesh for its life. Geometry comes from
// the collectors registered with AddGeometryCollector (the physics colliders).
// Objects carrying agents, and those under a NavMeshModifier that ignores them,
// are left out. Doors and gates marked with NavGate are baked as floor that
// opens and shuts with them (inactive ones too).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

namespace eng {

class NavGate;

class NavMeshSurface : public Component {
public:
    // Editor-set bake settings.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    int layerMask = -1;  // layers whose geometry counts

    // Adds the world-space triangles of one object's own geometry.
    using Collector = std::function<void(GameObject& object, NavMeshGeometry& out)>;
    static void AddGeometryCollector(Collector collector);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Bakes now from what is under this object; false when nothing walkable was found.
    bool Bake();
    // Bakes from given geometry instead (generated content, tests).
    bool BakeFrom(const NavMeshGeometry& geometry);
    bool baked() const { return mesh_.valid(); }
    bool bakePending() const { return pending_; }
    void RunPendingBake();

    // Shuts and opens the polygons of the gates baked into the mesh by where
    // their colliders stand now; agents plan again when any changed.
    void UpdateGates();

    const NavMesh& mesh() const { return mesh_; }
    NavCrowd* crowd() const { return crowd_.get(); }

private:
    void Collect(GameObject& go, NavMeshGeometry& out, bool active);
    void Install();

    NavMesh mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<Ref<NavGate>> gates_;  // by gate number in the mesh
    bool pending_ = false;
    bool triedOnce_ = false;
};

}  // namespace eng
