#pragma once
// Mesh data uploaded once into a vertex array (position, normal, uv).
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

private:
    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    int indexCount_ = 0;
};

}  // namespace eng::gl
