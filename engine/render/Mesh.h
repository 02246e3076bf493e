#pragma once
// A mesh asset: content/meshes/<name>.gltf (glTF 2.0, JSON with its buffers in
// .bin files next to it or embedded as base64). Every primitive of the first
// mesh becomes a submesh; node transforms are not applied, so export meshes
// with their transforms applied. Geometry is converted to this engine's
// left-handed axes (z mirrored, winding and texture v flipped to match).
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/gl/MeshData.h"

namespace eng {

class Mesh : public Asset {
public:
    std::vector<gl::MeshData> submeshes;
};

// Parses glTF text; `baseDir` resolves relative buffer files. False with a reason.
bool ParseGltfMesh(const std::string& text, const std::string& baseDir, Mesh& out, std::string& error);

}  // namespace eng
