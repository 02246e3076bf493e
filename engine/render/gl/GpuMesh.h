#pragma once
// Mesh data uploaded once into a vertex array (position, normal, uv, and for
// a skinned mesh four joints and weights per vertex).
#include "engine/render/gl/MeshData.h"

namespace eng::gl {

class GpuMesh {
public:
    GpuMesh() = default;
    explicit GpuMesh(const MeshData& data) { Upload(data); }
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const MeshData& data);
    void Draw() const;
    int indexCount() const { return indexCount_; }
    bool skinned() const { return skinVbo_ != 0; }
    // The box round every vertex, in the mesh's own space: what the renderer
    // tests lamps' reach and draw order against.
    Vector3 boundsMin() const { return boundsMin_; }
    Vector3 boundsMax() const { return boundsMax_; }

private:
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0, skinVbo_ = 0;
    int indexCount_ = 0;
    Vector3 boundsMin_, boundsMax_;
};

}  // namespace eng::gl
