/*
 * Moves a MeshData into GL buffers and records their layout in a vertex array, so Draw only has to
 * bind that array. Upload creates the GL objects on first use and refills them later; the index
 * count and bounds are kept on the CPU. A GL context must be current for uploads, draws and
 * destruction.
 */
#include "engine/render/gl/GpuMesh.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace eng::gl {

GpuMesh::~GpuMesh() {
    if (skinVbo_) glDeleteBuffers(1, &skinVbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const MeshData& data) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ebo_);
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers this element buffer binding, so it has to be made while vao_ is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Skin data counts only with one entry per vertex; otherwise attributes 3 and 4 are not set up
    // here.
    if (!data.skin.empty() && data.skin.size() == data.vertices.size()) {
        if (!skinVbo_) glGenBuffers(1, &skinVbo_);
        glBindBuffer(GL_ARRAY_BUFFER, skinVbo_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.skin.size() * sizeof(SkinWeights)), data.skin.data(),
                     GL_STATIC_DRAW);
        const auto skinStride = GLsizei(sizeof(SkinWeights));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, skinStride,
                              reinterpret_cast<void*>(offsetof(SkinWeights, joints)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, skinStride,
                              reinterpret_cast<void*>(offsetof(SkinWeights, weights)));
    }
    // Unbinds so that a later element buffer binding elsewhere cannot change this mesh's array.
    glBindVertexArray(0);
    indexCount_ = int(data.indices.size());
    boundsMin_ = data.boundsMin();
    boundsMax_ = data.boundsMax();
}

void GpuMesh::Draw() const {
    // Draws nothing before the first upload or for a mesh without indices.
    if (!vao_ || indexCount_ == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace eng::gl
