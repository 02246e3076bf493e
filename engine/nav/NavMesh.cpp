/*
 * Turns a triangle soup into a navigation mesh and answers position and path queries on it.
 * NavMeshGeometry gathers triangles, solid boxes and gate areas; NavMesh::Build voxelizes them
 * with Recast, marks the gate floors, cuts the rest into polygons and hands the result to Detour
 * as a single tile. SamplePosition and FindPath then work through one shared query and filter, so
 * they need a successful Build first and otherwise return false. Gate polygons are recorded at the
 * end of the bake and can be shut or opened later by changing their flags, without baking again.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Limits both the polygons in a path and the corners drawn from it; FindPath sizes its stack
// buffers by it.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxVertsPerPoly = 6;
constexpr unsigned short kWalkFlag = 1;
// Gate floors get area ids below Recast's walkable one, so that regions (and so
// polygons) never reach across a gate's edge; neighbouring gates differ in id.
constexpr int kGateAreaCount = RC_WALKABLE_AREA - 1;
// Ids run from 1 to 62 and then repeat: gate 0 gets 1, gate 61 gets 62, gate 62 gets 1 again. They
// never equal RC_NULL_AREA (0) or RC_WALKABLE_AREA (63), but the id alone does not identify a
// gate, which is why RecordGatePolygons also checks position.
unsigned char GateArea(int gate) { return static_cast<unsigned char>(1 + gate % kGateAreaCount); }

// Owning wrappers so that every early return of the bake frees what it made.
struct RecastScratch {
    // Each stays null until its bake step allocates it; the rcFree functions accept null, so
    // leaving early is fine at every stage.
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Recast rasterizes surfaces: the inside of a closed box is empty space, and the
// floor under it would be a walkable island within the box. Each column the box
// covers gets one solid span from where a vertical line enters the box to where
// it leaves (exact for tilted boxes, so ramps keep their slope).
void FillSolid(rcContext& ctx, rcHeightfield& hf, const NavMeshGeometry::SolidBox& b, int mergeThreshold) {
    const Quaternion inv = Quaternion::Inverse(b.rotation);
    // World up seen from the box's own frame. A rotation keeps lengths, so one unit along dir is
    // still one unit of world height.
    const Vector3 dir = inv * Vector3::up();
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        const Vector3 h = b.halfExtents;
        const Vector3 c =
            b.center + b.rotation * Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        // The eight corners give the world bounds, which limit the columns to visit; bits 0, 1 and
        // 2 of i choose the sign on x, y and z.
        lo = Vector3::Min(lo, c);
        hi = Vector3::Max(hi, c);
    }
    // Clamping to the grid drops the parts of a box outside the heightfield; a box wholly outside
    // gives an empty range and the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - hf.bmin[0]) / hf.cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((hi.x - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - hf.bmin[2]) / hf.cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((hi.z - hf.bmin[2]) / hf.cs)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // Taken at the column's centre and at height 0, so that t below reads directly as
            // world height.
            const Vector3 cell{hf.bmin[0] + (static_cast<float>(x) + 0.5f) * hf.cs, 0,
                               hf.bmin[2] + (static_cast<float>(z) + 0.5f) * hf.cs};
            const Vector3 o = inv * (cell - b.center);
            // The vertical line o + t * dir against the box's slabs; t is world height.
            float t0 = -1e30f, t1 = 1e30f;
            bool miss = false;
            for (int k = 0; k < 3 && !miss; ++k) {
                const float h = b.halfExtents[k];
                // The line runs parallel to this pair of faces: it either stays between them for
                // its whole length or misses the box, and dividing by dir[k] would blow up.
                if (std::fabs(dir[k]) < 1e-6f) {
                    miss = std::fabs(o[k]) > h;
                    continue;
                }
                // Entry and exit of this slab. A negative dir[k] meets the far face first, hence
                // the swap; the box is the overlap of all three intervals.
                float a = (-h - o[k]) / dir[k], c = (h - o[k]) / dir[k];
                if (a > c) std::swap(a, c);
                t0 = std::max(t0, a);
                t1 = std::min(t1, c);
            }
            if (miss || t0 >= t1) continue;
            // Rounds outwards to whole voxels. With bmin y at 0 and ch 0.1, a box from 0.25 to
            // 0.52 fills cells 2 to 6, and the lower limit smin + 1 keeps a very thin box from
            // vanishing.
            const int smin =
                Mathf::Clamp(static_cast<int>(std::floor((t0 - hf.bmin[1]) / hf.ch)), 0, RC_SPAN_MAX_HEIGHT);
            const int smax =
                Mathf::Clamp(static_cast<int>(std::ceil((t1 - hf.bmin[1]) / hf.ch)), smin + 1, RC_SPAN_MAX_HEIGHT);
            // The fill is not walkable itself. Where spans merge and their tops lie within
            // mergeThreshold, Recast keeps the higher area id, so a walkable top face from the
            // triangles survives while the floor deep under the box is swallowed.
            rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                      RC_NULL_AREA, mergeThreshold);
        }
    }
}

// Returns false so that Build can log and leave in one statement.
bool Fail(const char* step) {
    Log::Warning(std::string("NavMesh bake failed: ") + step);
    return false;
}

}  // namespace

// ---------------------------------------------------------------- geometry

int NavMeshGeometry::AddVertex(Vector3 v) {
    vertices_.push_back(v.x);
    vertices_.push_back(v.y);
    vertices_.push_back(v.z);
    return vertexCount() - 1;
}

// Vertices are not shared between triangles. The order a, b, c must be kept, as the winding
// decides which side counts as up.
void NavMeshGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    int ia = AddVertex(a);
    int ib = AddVertex(b);
    int ic = AddVertex(c);
    indices_.insert(indices_.end(), {ia, ib, ic});
}

void NavMeshGeometry::AddBox(Vector3 center, Vector3 h, Quaternion rotation) {
    int base = vertexCount();
    // Corner i has +x, +y or +z where bit 0, 1 or 2 is set, so corner 5 is (+x, -y, +z). The face
    // table below relies on this numbering.
    for (int i = 0; i < 8; ++i) {
        Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        AddVertex(center + rotation * local);
    }
    // Each face as two triangles whose normal (v1-v0) x (v2-v0) points outwards.
    static const int faces[12][3] = {
        {2, 6, 3}, {3, 6, 7},  // top (+y)
        {0, 1, 4}, {1, 5, 4},  // bottom (-y)
        {1, 3, 5}, {3, 7, 5},  // +x
        {0, 4, 2}, {2, 4, 6},  // -x
        {4, 5, 6}, {5, 7, 6},  // +z
        {0, 2, 1}, {1, 2, 3},  // -z
    };
    for (const auto& f : faces) indices_.insert(indices_.end(), {base + f[0], base + f[1], base + f[2]});
    // Kept besides the triangles because FillSolid needs the box itself to fill its inside.
    solids_.push_back({center, h, rotation});
}

// Indices count from the start of the given vertices and are shifted by those already held.
// Leftover indices that make no full triangle are ignored: seven indices give two triangles.
void NavMeshGeometry::Append(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
    int base = vertexCount();
    for (const Vector3& v : vertices) AddVertex(v);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        bool inRange = true;
        for (size_t k = 0; k < 3; ++k)
            inRange = inRange && indices[i + k] >= 0 && indices[i + k] < static_cast<int>(vertices.size());
        if (!inRange) continue;  // a broken index would make Recast read out of bounds
        indices_.insert(indices_.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
    }
}

// ---------------------------------------------------------------- mesh

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    // Lets through polygons that carry kWalkFlag. Clearing a polygon's flags therefore hides it
    // from every query made with this filter, which is how a gate is shut.
    dtQueryFilter filter;
    int polyCount = 0;

    Impl() {
        filter.setIncludeFlags(kWalkFlag);
        filter.setExcludeFlags(0);
    }
    ~Impl() { Release(); }
    // The query works on the mesh and so goes first. Resetting the pointers makes repeated calls
    // harmless and makes valid() report false.
    void Release() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
        polyCount = 0;
    }
    // Returns 0 when there is no mesh, the query fails or no open polygon lies within the extents;
    // onMesh is meaningful only for a nonzero result. Shut gate polygons fail the filter, so a
    // point on one snaps to open floor nearby.
    dtPolyRef Nearest(Vector3 p, Vector3 extents, float* onMesh) const {
        if (!query) return 0;
        const float center[3] = {p.x, p.y, p.z};
        const float half[3] = {extents.x, extents.y, extents.z};
        dtPolyRef ref = 0;
        if (dtStatusFailed(query->findNearestPoly(center, half, &filter, &ref, onMesh))) return 0;
        return ref;
    }
};

// Constructor and destructor are defined here, where Impl is a complete type, as the unique_ptr
// needs.
NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

// The gate lists hold ids into the mesh and must go together with it.
void NavMesh::Clear() {
    impl_->Release();
    gatePolygons_.clear();
    gateRefs_.clear();
}
bool NavMesh::valid() const { return impl_->query != nullptr; }
int NavMesh::polygonCount() const { return impl_->polyCount; }
dtNavMesh* NavMesh::detourMesh() const { return impl_->mesh; }
const dtNavMeshQuery* NavMesh::query() const { return impl_->query; }

bool NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshSettings& s) {
    // Clearing first means that any failure below leaves no mesh rather than an outdated one.
    Clear();
    settings_ = s;
    if (geometry.empty()) return Fail("no geometry");
    if (s.cellSize <= 0 || s.cellHeight <= 0 || s.agentHeight <= 0) return Fail("bad settings");

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = Mathf::Clamp(s.agentMaxSlope, 0.0f, 89.9f);
    // Recast wants whole voxels. Height and radius round up and climb rounds down, so the mesh
    // never promises more than the agent can do: a radius of 0.5 with cells of 0.2 becomes 3
    // cells, a climb of 0.45 with cells of 0.1 becomes 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Outline edges longer than 12 world units are split; with cells of 0.25 that is 48 cells.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    // In cells; kept small so simplified outlines do not cut into the clearance at corners.
    cfg.maxSimplificationError = 0.6f;
    cfg.minRegionArea = static_cast<int>(s.minRegionArea);
    cfg.mergeRegionArea = 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    const float* verts = geometry.vertices().data();
    const int nv = geometry.vertexCount();
    const int* tris = geometry.indices().data();
    const int nt = geometry.triangleCount();
    rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
    // Headroom above the highest surface so agents standing on it fit.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RecastScratch r;
    r.solid = rcAllocHeightfield();
    if (!r.solid || !rcCreateHeightfield(&ctx, *r.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail("heightfield");
    // Starts as not walkable; the next call marks just the triangles within the slope limit.
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris, nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, tris, areas.data(), nt, *r.solid, cfg.walkableClimb))
        return Fail("rasterize");
    // Must come before the filters, which judge walkability by the spans and the free space above
    // them.
    for (const NavMeshGeometry::SolidBox& b : geometry.solids()) FillSolid(ctx, *r.solid, b, cfg.walkableClimb);
    // This filter can make spans walkable (low kerbs), so it runs before the two that take
    // walkability away at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *r.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *r.solid);

    r.compact = rcAllocCompactHeightfield();
    if (!r.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *r.solid, *r.compact))
        return Fail("compact heightfield");
    // Pulls the floor back from walls by the agent's radius, so that paths can treat the agent as
    // a point. Gates are marked afterwards and relabel only floor that is still walkable.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *r.compact)) return Fail("erode");
    for (const NavMeshGeometry::GateArea& g : geometry.gates()) {
        // An agent's centre keeps its radius from a shut leaf, on both sides.
        const float bmin[3] = {g.min.x - s.agentRadius, g.min.y - s.agentMaxClimb - 2 * s.cellHeight,
                               g.min.z - s.agentRadius};
        const float bmax[3] = {g.max.x + s.agentRadius, g.max.y, g.max.z + s.agentRadius};
        rcMarkBoxArea(&ctx, bmin, bmax, GateArea(g.gate), *r.compact);
    }
    if (!rcBuildDistanceField(&ctx, *r.compact)) return Fail("distance field");
    // Monotone regions never enclose holes. Watershed and layer regions leave a
    // hole round every free-standing obstacle in open floor, and triangulating
    // those merged outlines takes seconds on a map with a few hundred props.
    if (!rcBuildRegionsMonotone(&ctx, *r.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail("regions");

    r.contours = rcAllocContourSet();
    if (!r.contours || !rcBuildContours(&ctx, *r.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *r.contours))
        return Fail("contours");
    r.polys = rcAllocPolyMesh();
    if (!r.polys || !rcBuildPolyMesh(&ctx, *r.contours, cfg.maxVertsPerPoly, *r.polys)) return Fail("poly mesh");
    r.detail = rcAllocPolyMeshDetail();
    if (!r.detail ||
        !rcBuildPolyMeshDetail(&ctx, *r.polys, *r.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *r.detail))
        return Fail("detail mesh");
    if (r.polys->npolys == 0) return Fail("nothing walkable");

    // Polygons come out of Recast with no flags, and the query filter would reject them all.
    for (int i = 0; i < r.polys->npolys; ++i) {
        if (r.polys->areas[i] != RC_NULL_AREA) r.polys->flags[i] = kWalkFlag;
    }

    dtNavMeshCreateParams p{};
    p.verts = r.polys->verts;
    p.vertCount = r.polys->nverts;
    p.polys = r.polys->polys;
    p.polyAreas = r.polys->areas;
    p.polyFlags = r.polys->flags;
    p.polyCount = r.polys->npolys;
    p.nvp = r.polys->nvp;
    p.detailMeshes = r.detail->meshes;
    p.detailVerts = r.detail->verts;
    p.detailVertsCount = r.detail->nverts;
    p.detailTris = r.detail->tris;
    p.detailTriCount = r.detail->ntris;
    // These three are in world units, unlike their namesakes in cfg, which count voxels.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, r.polys->bmin);
    rcVcopy(p.bmax, r.polys->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&p, &data, &dataSize)) return Fail("detour data");
    impl_->mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA a mesh that accepts the tile owns data and frees it on release.
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);  // a mesh that refused the tile does not own it
        impl_->Release();
        return Fail("detour init");
    }
    // 2048 is the size of the search node pool. A search that runs out of nodes ends with a
    // partial path.
    impl_->query = dtAllocNavMeshQuery();
    if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh, 2048))) {
        impl_->Release();
        return Fail("query init");
    }
    impl_->polyCount = r.polys->npolys;
    // Reads the finished tile and settings_, so it runs last.
    RecordGatePolygons(geometry);
    return true;
}

void NavMesh::RecordGatePolygons(const NavMeshGeometry& geometry) {
    if (geometry.gates().empty()) return;
    const dtNavMesh& mesh = *impl_->mesh;
    const dtMeshTile* tile = mesh.getTile(0);
    if (!tile || !tile->header) return;
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    // The whole mesh is tile 0, and a polygon's id is the tile's base id with the polygon's index
    // in the low bits.
    for (int i = 0; i < tile->header->polyCount; ++i) {
        const dtPoly& poly = tile->polys[i];
        if (poly.getArea() == RC_WALKABLE_AREA || poly.getType() != DT_POLYTYPE_GROUND) continue;
        NavGatePolygon g;
        g.min = {1e30f, 1e30f, 1e30f};
        g.max = {-1e30f, -1e30f, -1e30f};
        for (int k = 0; k < poly.vertCount; ++k) {
            const float* v = &tile->verts[poly.verts[k] * 3];
            g.min = Vector3::Min(g.min, {v[0], v[1], v[2]});
            g.max = Vector3::Max(g.max, {v[0], v[1], v[2]});
        }
        // The area id says which gate modulo the id range: take the first gate of
        // that id whose marked box holds the polygon's centre.
        const Vector3 c = (g.min + g.max) * 0.5f;
        g.gate = -1;
        for (const NavMeshGeometry::GateArea& a : geometry.gates()) {
            if (GateArea(a.gate) != poly.getArea()) continue;
            // The marked floor extends past the colliders by the radius, plus one cell for voxel
            // rounding. With the defaults the pad is 0.6, so a gate from x = 1 to x = 2 accepts
            // centres from 0.4 to 2.6. Height is not compared.
            const float pad = settings_.agentRadius + settings_.cellSize;
            if (c.x < a.min.x - pad || c.x > a.max.x + pad || c.z < a.min.z - pad || c.z > a.max.z + pad) continue;
            g.gate = a.gate;
            break;
        }
        if (g.gate < 0) continue;
        // Both lists grow together: an index into gatePolygons_ also finds the Detour id in
        // gateRefs_.
        gatePolygons_.push_back(g);
        gateRefs_.push_back(base | static_cast<dtPolyRef>(i));
    }
}

// Returning false for an unchanged state lets the caller replan only when something really moved.
bool NavMesh::SetGatePolygonBlocked(size_t index, bool blocked) {
    if (index >= gatePolygons_.size() || !impl_->mesh || gatePolygons_[index].blocked == blocked) return false;
    gatePolygons_[index].blocked = blocked;
    impl_->mesh->setPolyFlags(static_cast<dtPolyRef>(gateRefs_[index]), blocked ? 0 : kWalkFlag);
    return true;
}

bool NavMesh::SamplePosition(Vector3 point, Vector3& result, Vector3 extents) const {
    float onMesh[3];
    // On failure result is left as it was.
    if (impl_->Nearest(point, extents, onMesh) == 0) return false;
    result = {onMesh[0], onMesh[1], onMesh[2]};
    return true;
}

bool NavMesh::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners, bool* complete) const {
    corners.clear();
    if (complete) *complete = false;
    const Vector3 extents{2.0f, 4.0f, 2.0f};
    float start[3], end[3];
    dtPolyRef startRef = impl_->Nearest(from, extents, start);
    dtPolyRef endRef = impl_->Nearest(to, extents, end);
    if (!startRef || !endRef) return false;

    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    dtStatus st = impl_->query->findPath(startRef, endRef, start, end, &impl_->filter, path, &count, kMaxPathPolys);
    if (dtStatusFailed(st) || count == 0) return false;
    // A partial path ends in the polygon nearest the goal: aim at the closest point on it.
    const bool reached = path[count - 1] == endRef && !dtStatusDetail(st, DT_PARTIAL_RESULT);
    // Overwrites end, so the corners finish on the last polygon reached instead of heading for the
    // unreachable goal.
    if (!reached) impl_->query->closestPointOnPoly(path[count - 1], end, end, nullptr);

    float straight[kMaxPathPolys * 3];
    int nStraight = 0;
    if (dtStatusFailed(impl_->query->findStraightPath(start, end, path, count, straight, nullptr, nullptr, &nStraight,
                                                      kMaxPathPolys)))
        return false;
    corners.reserve(static_cast<size_t>(nStraight));
    for (int i = 0; i < nStraight; ++i) corners.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    if (complete) *complete = reached;
    return !corners.empty();
}

// Lists with no corner or just one have length 0.
float NavMesh::PathLength(const std::vector<Vector3>& corners) {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

}  // namespace eng
