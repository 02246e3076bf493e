#pragma once
// A navigation mesh baked from walkable static geometry with Recast, queried
// with Detour. The Recast/Detour types stay in NavMesh.cpp so that game code
// including this header does not pull them in.
#include <memory>
#include <vector>

#include "engine/math/Math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace eng {

struct NavMeshSettings {
    float cellSize = 0.2f;    // horizontal voxel size
    float cellHeight = 0.1f;  // vertical voxel size
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;   // tallest step an agent walks up
    float agentMaxSlope = 45.0f;  // degrees
    float minRegionArea = 2.0f;   // in cells, small islands below this are dropped
};

// A triangle soup in world space. Triangles facing up within the slope limit
// (their normal (b - a) x (c - a) points up, as the physics meshes wind them)
// become walkable; the rest only obstruct.
class NavMeshGeometry {
public:
    struct SolidBox {
        Vector3 center, halfExtents;
        Quaternion rotation;
    };
    // Floor under a door or gate: baked walkable, as polygons of its own that
    // can be shut and opened later (NavMesh::SetGatePolygonBlocked).
    struct GateArea {
        Vector3 min, max;
        int gate;
    };

    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
    // An oriented box, solid: its surface as triangles, and its inside filled so
    // that the floor it stands on does not stay walkable within it.
    void AddBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::identity());
    void Append(const std::vector<Vector3>& vertices, const std::vector<int>& indices);
    void AddGateArea(Vector3 min, Vector3 max, int gate) { gates_.push_back({min, max, gate}); }

    const std::vector<float>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<SolidBox>& solids() const { return solids_; }
    const std::vector<GateArea>& gates() const { return gates_; }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    bool empty() const { return indices_.empty(); }

private:
    int AddVertex(Vector3 v);
    std::vector<float> vertices_;
    std::vector<int> indices_;
    std::vector<SolidBox> solids_;
    std::vector<GateArea> gates_;
};

// One walkable polygon of a gate's floor, with its bounds.
struct NavGatePolygon {
    int gate = 0;
    Vector3 min, max;
    bool blocked = false;
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces any earlier mesh. Fails (and logs why) on empty geometry or when
    // nothing walkable is left after the agent's clearance is carved out.
    bool Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings = {});
    void Clear();
    bool valid() const;
    const NavMeshSettings& settings() const { return settings_; }
    int polygonCount() const;

    // Nearest point on the mesh within `searchExtents` (half sizes) of `point`.
    bool SamplePosition(Vector3 point, Vector3& result, Vector3 searchExtents = {2.0f, 4.0f, 2.0f}) const;
    // Corner points of the shortest path, start and end included. When the end
    // cannot be reached the path leads to the nearest reachable point and the
    // result is still true; `complete` tells which.
    bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners, bool* complete = nullptr) const;
    static float PathLength(const std::vector<Vector3>& corners);

    // The polygons baked from gate areas, open after the bake.
    const std::vector<NavGatePolygon>& gatePolygons() const { return gatePolygons_; }
    // A blocked polygon is left out of every path and agent move. True when it changed.
    bool SetGatePolygonBlocked(size_t index, bool blocked);

    // For the agent simulation, which shares the mesh.
    dtNavMesh* detourMesh() const;
    const dtNavMeshQuery* query() const;

private:
    void RecordGatePolygons(const NavMeshGeometry& geometry);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    NavMeshSettings settings_;
    std::vector<NavGatePolygon> gatePolygons_;
    std::vector<unsigned long long> gateRefs_;  // Detour polygon ids, as gatePolygons_
};

}  // namespace eng
