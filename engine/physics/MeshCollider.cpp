/*
 * Turns a mesh collider's settings into the shape physics uses. Triangles set in code win;
 * otherwise Shape() resolves the mesh name once and keeps the result until the name changes.
 * Resolve() tries the built-in primitives first, then the one mesh source shared by all mesh
 * colliders, and falls back to a box with a warning.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace eng {
namespace {

// tolower is undefined for negative char values, hence the unsigned char parameter.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::shared_ptr<const TriangleMeshData> Rectangle(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    auto m = std::make_shared<TriangleMeshData>();
    m->vertices = {a, b, c, d};
    // The two triangles share the a-c diagonal, so the corners must be passed in order around the
    // edge.
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

// The editor's ground plane: 10 x 10 at y = 0.
const std::shared_ptr<const TriangleMeshData>& PlaneMesh() {
    static const auto mesh = Rectangle({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
    return mesh;
}

// A unit quad in the XY plane.
const std::shared_ptr<const TriangleMeshData>& QuadMesh() {
    static const auto mesh = Rectangle({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return mesh;
}

MeshCollider::MeshSource& Source() {
    static MeshCollider::MeshSource source;
    return source;
}

}  // namespace

void MeshCollider::SetMeshSource(MeshSource source) { Source() = std::move(source); }

ShapeDesc MeshCollider::Shape() const {
    if (mesh_) {
        ShapeDesc s;
        s.type = ShapeType::TriangleMesh;
        s.mesh = mesh_;
        return s;
    }
    // hasResolved_ is needed because an empty sharedMesh equals the initial resolvedName_ and
    // would look already resolved. A failed lookup is kept too, so its warning is logged once per
    // name change, not every step.
    if (!hasResolved_ || resolvedName_ != sharedMesh) {
        resolved_ = Resolve();
        resolvedName_ = sharedMesh;
        hasResolved_ = true;
    }
    return resolved_;
}

ShapeDesc MeshCollider::Resolve() const {
    ShapeDesc s;
    // Solid primitives are exact shapes; flat ones are triangles.
    const std::string name = Lower(sharedMesh);
    // Names match here in any letter case, but the mesh source gets sharedMesh exactly as written.
    if (name == "cube" || name == "box") {
        s.type = ShapeType::Box;
    } else if (name == "sphere") {
        s.type = ShapeType::Sphere;
        s.radius = 0.5f;
    } else if (name == "capsule") {
        s.type = ShapeType::Capsule;
        s.radius = 0.5f;
        s.height = 2.0f;
    } else if (name == "cylinder") {
        s.type = ShapeType::Cylinder;
        s.size = {1, 2, 1};
    } else if (name == "plane") {
        s.type = ShapeType::TriangleMesh;
        s.mesh = PlaneMesh();
    } else if (name == "quad") {
        s.type = ShapeType::TriangleMesh;
        s.mesh = QuadMesh();
    } else if (auto mesh = Source() ? Source()(*gameObject(), sharedMesh) : nullptr) {
        s.type = ShapeType::TriangleMesh;
        s.mesh = std::move(mesh);
    } else {
        Log::Warning("MeshCollider on '" + gameObject()->name + "': no mesh '" + sharedMesh + "', using a unit box");
        s.type = ShapeType::Box;
    }
    return s;
}

void RegisterMeshCollider(Registry& r) {
    r.Component<MeshCollider>("MeshCollider").Base<Collider>().Field("sharedMesh", &MeshCollider::sharedMesh);
}

}  // namespace eng
