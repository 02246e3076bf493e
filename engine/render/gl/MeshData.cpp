/*
 * Builds triangle meshes for the built-in shapes and for nine-slice quads. Each shape is described
 * as one or more grids or discs; AddGrid and AddDisc append vertices and pass corner indices to
 * AddTriangle, which settles the winding from the normals. Because the helpers append after what
 * is already there, a shape can be put together from several pieces in one MeshData. Vertices at a
 * seam or hard edge are repeated, as they need different texture coordinates or normals.
 */
#include "engine/render/gl/MeshData.h"

#include "engine/render/gl/NineSlice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

namespace eng::gl {
namespace {

constexpr float kPi = 3.14159265358979f;

// Emits a triangle facing the way its vertices' normals point, so every
// generator can list corners in whatever order is natural for it.
void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
    const auto& va = m.vertices[a];
    const auto& vb = m.vertices[b];
    const auto& vc = m.vertices[c];
    // With positions (0,0,0), (1,0,0), (0,1,0) the cross product is (0,0,1); if the normals are
    // (0,0,-1) the dot product is negative and b and c change places.
    Vector3 face = Vector3::Cross(vb.position - va.position, vc.position - va.position);
    Vector3 n = va.normal + vb.normal + vc.normal;
    if (Vector3::Dot(face, n) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// A (cols+1) x (rows+1) sheet of vertices joined into quads.
void AddGrid(MeshData& m, int cols, int rows, const std::function<MeshVertex(float u, float v)>& at) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) m.vertices.push_back(at(float(i) / cols, float(j) / rows));
    const auto stride = static_cast<uint32_t>(cols + 1);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            // p0 and p1 lie on row j, p2 and p3 in the same columns on row j + 1. With cols 2 and
            // base 0, the cell at i = 1, j = 1 has corners 4, 5, 7 and 8.
            uint32_t p0 = base + j * stride + i, p1 = p0 + 1, p2 = p0 + stride, p3 = p2 + 1;
            // Rows that collapse to a pole give zero-area halves; leave them out.
            if (m.vertices[p0].position != m.vertices[p1].position) AddTriangle(m, p0, p1, p3);
            if (m.vertices[p2].position != m.vertices[p3].position) AddTriangle(m, p0, p3, p2);
        }
}

// The axes carry the full edge lengths and u and v grow along them, so negating an axis mirrors
// the texture but not the winding, which AddTriangle settles.
void AddFlatFace(MeshData& m, Vector3 center, Vector3 axisU, Vector3 axisV, Vector3 normal) {
    AddGrid(m, 1, 1, [&](float u, float v) {
        return MeshVertex{center + axisU * (u - 0.5f) + axisV * (v - 0.5f), normal, {u, v}};
    });
}

void AddDisc(MeshData& m, Vector3 center, float radius, Vector3 normal, int segments) {
    const auto c = static_cast<uint32_t>(m.vertices.size());
    m.vertices.push_back({center, normal, {0.5f, 0.5f}});
    // The loop runs one step past the last segment: the rim's first point is repeated so the final
    // triangle can use c + 2 + i without wrapping. 24 segments give 26 vertices with the centre.
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * i / segments;
        float x = std::cos(a), z = std::sin(a);
        m.vertices.push_back({center + Vector3{x * radius, 0, z * radius}, normal, {0.5f + x * 0.5f, 0.5f + z * 0.5f}});
    }
    for (int i = 0; i < segments; ++i) AddTriangle(m, c, c + 1 + i, c + 2 + i);
}

// A latitude band of a sphere from latitude `lat0` to `lat1` (radians), its
// centre lifted by `yOffset`; UV v runs over `totalHeight` so a capsule's
// halves and side share one texture.
void AddSphereBand(MeshData& m, float radius, float lat0, float lat1, float yOffset, float totalHeight, int segments,
                   int rings) {
    AddGrid(m, segments, rings, [&](float u, float v) {
        float lat = lat0 + (lat1 - lat0) * v;
        float lon = 2 * kPi * u;
        Vector3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
        // Rounding leaves cos(lat) slightly off zero at a pole, which would scatter that row's
        // points. Snapping the normal puts them on one spot, and AddGrid can then leave out the
        // zero-area halves.
        if (std::fabs(n.y) > 0.99999f) n = {0, n.y > 0 ? 1.0f : -1.0f, 0};
        Vector3 p = n * radius + Vector3{0, yOffset, 0};
        // For a capsule of radius 0.5 and height 2, the upper seam at y = 0.5 gets v = 0.75 and
        // the lower one 0.25.
        return MeshVertex{p, n, {u, (p.y + totalHeight * 0.5f) / totalHeight}};
    });
}

}  // namespace

Vector3 MeshData::boundsMin() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, so a mesh away from the origin does not have the origin pulled
    // into its box.
    Vector3 r = vertices[0].position;
    for (const auto& v : vertices) r = Vector3::Min(r, v.position);
    return r;
}

Vector3 MeshData::boundsMax() const {
    if (vertices.empty()) return {};
    Vector3 r = vertices[0].position;
    for (const auto& v : vertices) r = Vector3::Max(r, v.position);
    return r;
}

// Six separate faces, 24 vertices in all, so each keeps its own flat normal.
MeshData MakeBox(Vector3 s) {
    MeshData m;
    Vector3 hx{s.x, 0, 0}, hy{0, s.y, 0}, hz{0, 0, s.z};
    AddFlatFace(m, hx * 0.5f, hz * -1.0f, hy, Vector3::right());
    AddFlatFace(m, hx * -0.5f, hz, hy, Vector3::left());
    AddFlatFace(m, hy * 0.5f, hx, hz, Vector3::up());
    AddFlatFace(m, hy * -0.5f, hx, hz * -1.0f, Vector3::down());
    AddFlatFace(m, hz * 0.5f, hx * -1.0f, hy, Vector3::forward());
    AddFlatFace(m, hz * -0.5f, hx, hy, Vector3::back());
    return m;
}

MeshData MakeSphere(float radius, int segments, int rings) {
    MeshData m;
    // Two rings are the least that work: with one, both rows would be poles and no triangle would
    // be left.
    AddSphereBand(m, radius, -kPi / 2, kPi / 2, 0, 2 * radius, std::max(segments, 3), std::max(rings, 2));
    return m;
}

MeshData MakeCapsule(float radius, float height, int segments, int capRings) {
    MeshData m;
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    // A height below the diameter is raised to it, so h cannot be negative. The defaults give h =
    // 0.5; at h = 0 the caps meet as a sphere and the side is skipped.
    height = std::max(height, 2 * radius);
    float h = (height - 2 * radius) * 0.5f;
    AddSphereBand(m, radius, 0, kPi / 2, h, height, segments, capRings);
    AddSphereBand(m, radius, -kPi / 2, 0, -h, height, segments, capRings);
    if (h > 0)
        AddGrid(m, segments, 1, [&](float u, float v) {
            float lon = 2 * kPi * u;
            Vector3 n{std::cos(lon), 0, std::sin(lon)};
            float y = -h + v * 2 * h;
            return MeshVertex{n * radius + Vector3{0, y, 0}, n, {u, (y + height * 0.5f) / height}};
        });
    return m;
}

MeshData MakeCylinder(float radius, float height, int segments) {
    MeshData m;
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    AddGrid(m, segments, 1, [&](float u, float v) {
        float lon = 2 * kPi * u;
        Vector3 n{std::cos(lon), 0, std::sin(lon)};
        return MeshVertex{n * radius + Vector3{0, -h + v * height, 0}, n, {u, v}};
    });
    // The discs bring their own rim vertices, as the side's normals point outward and these point
    // along the axis.
    AddDisc(m, {0, h, 0}, radius, Vector3::up(), segments);
    AddDisc(m, {0, -h, 0}, radius, Vector3::down(), segments);
    return m;
}

MeshData MakePlane(float width, float depth, int divisions) {
    MeshData m;
    divisions = std::max(divisions, 1);
    AddGrid(m, divisions, divisions, [&](float u, float v) {
        return MeshVertex{{(u - 0.5f) * width, 0, (v - 0.5f) * depth}, Vector3::up(), {u, v}};
    });
    return m;
}

MeshData MakeQuad(float width, float height) {
    MeshData m;
    AddFlatFace(m, Vector3::zero(), {width, 0, 0}, {0, height, 0}, Vector3::back());
    return m;
}

MeshData MakeSlicedQuad(Vector2 size, Vector4 border, Vector4 borderUv) {
    MeshData m;
    auto xs = SliceAxis(size.x, border.x, border.z, 0, 1, borderUv.x, borderUv.z);
    auto ys = SliceAxis(size.y, border.y, border.w, 0, 1, borderUv.y, borderUv.w);
    const Vector3 origin{-size.x * 0.5f, -size.y * 0.5f, 0};
    for (const auto& sy : ys)
        for (const auto& sx : xs) {
            // Borders of zero width give empty spans; with no borders at all only the middle cell
            // is built.
            if (sx.p1 <= sx.p0 || sy.p1 <= sy.p0) continue;
            AddGrid(m, 1, 1, [&](float u, float v) {
                Vector3 p = origin + Vector3{sx.p0 + (sx.p1 - sx.p0) * u, sy.p0 + (sy.p1 - sy.p0) * v, 0};
                return MeshVertex{p, Vector3::back(), {sx.t0 + (sx.t1 - sx.t0) * u, sy.t0 + (sy.t1 - sy.t0) * v}};
            });
        }
    return m;
}

MeshData MakePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return MakeBox();
        case PrimitiveType::Sphere: return MakeSphere();
        case PrimitiveType::Capsule: return MakeCapsule();
        case PrimitiveType::Cylinder: return MakeCylinder();
        case PrimitiveType::Plane: return MakePlane();
        case PrimitiveType::Quad: return MakeQuad();
    }
    return MakeBox();
}

bool PrimitiveFromName(std::string_view name, PrimitiveType& out) {
    std::string n(name);
    // tolower is undefined for negative values other than EOF, hence the unsigned char.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    static const std::pair<const char*, PrimitiveType> table[] = {
        {"cube", PrimitiveType::Cube},       {"box", PrimitiveType::Cube},          {"sphere", PrimitiveType::Sphere},
        {"capsule", PrimitiveType::Capsule}, {"cylinder", PrimitiveType::Cylinder}, {"plane", PrimitiveType::Plane},
        {"quad", PrimitiveType::Quad},
    };
    for (const auto& [key, type] : table)
        if (n == key) {
            out = type;
            return true;
        }
    // No match leaves out as the caller set it.
    return false;
}

}  // namespace eng::gl
