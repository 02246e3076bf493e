#pragma once
// Static level geometry. `sharedMesh` names a built-in primitive ("Cube",
// "Sphere", "Capsule", "Cylinder", "Plane", "Quad", sized like the editor's
// primitives) or a mesh asset, which the registered mesh source turns into
// triangles; empty means the object's own rendered mesh (also through the
// source). Triangles given in code with SetMesh take precedence.
#include <functional>
#include <memory>
#include <string>

#include "engine/physics/Collider.h"

namespace eng {

class MeshCollider : public Collider {
public:
    std::string sharedMesh;

    // Whoever knows mesh assets (the render side) registers this; it returns
    // null for names it does not know.
    using MeshSource =
        std::function<std::shared_ptr<const TriangleMeshData>(const GameObject& object, const std::string& name)>;
    static void SetMeshSource(MeshSource source);

    void SetMesh(std::shared_ptr<const TriangleMeshData> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<const TriangleMeshData>& mesh() const { return mesh_; }

    ShapeDesc Shape() const override;

private:
    ShapeDesc Resolve() const;

    std::shared_ptr<const TriangleMeshData> mesh_;
    // Shape() runs every physics step: the name is resolved only when it changes.
    mutable std::string resolvedName_;
    mutable ShapeDesc resolved_;
    mutable bool hasResolved_ = false;
};

}  // namespace eng
