#pragma once
// A mesh asset: content/models/<name>.glb (glTF 2.0 binary; a .gltf text file
// with its buffers next to it or embedded also loads). It holds everything a
// model brings: the triangles of every mesh primitive, the materials, the node
// hierarchy that places them, skins and animation clips.
//
// Geometry and transforms are converted to this engine's left-handed axes:
// z is mirrored, winding and texture v flipped to match. A model authored in
// a z-up tool facing its +Y comes out facing +Z here (the way objects face).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/MeshData.h"

namespace eng {

struct ModelMaterial {
    std::string name;
    Color baseColor = Color::white();
    Color emissive = Color::black();
    std::shared_ptr<Texture> baseColorTexture, normalTexture, emissiveTexture;
    float normalScale = 1;
    bool doubleSided = false;
};

struct ModelNode {
    std::string name;
    int parent = -1;
    Vector3 translation;
    Quaternion rotation = Quaternion::identity();
    Vector3 scale{1, 1, 1};
    int skin = -1;
};

// Joints are node indices; a vertex's joint slot k uses joints[k].
struct ModelSkin {
    std::vector<int> joints;
    std::vector<Matrix4x4> inverseBind;
};

enum class ChannelPath { Translation, Rotation, Scale };
enum class ChannelInterpolation { Linear, Step, CubicSpline };

struct ModelChannel {
    int node = -1;
    ChannelPath path = ChannelPath::Translation;
    ChannelInterpolation interpolation = ChannelInterpolation::Linear;
    std::vector<float> times;     // ascending
    std::vector<Vector4> values;  // xyz, or a quaternion; three per key (in, value, out) for cubic splines

    Vector4 Sample(float time) const;
};

struct ModelAnimation {
    std::string name;
    float duration = 0;
    std::vector<ModelChannel> channels;
};

// One drawn piece: submesh `submesh` placed by node `node`. A skinned piece
// ignores its node's transform, as the joints place every vertex.
struct ModelPart {
    int node = -1;
    int submesh = 0;
    int material = -1;  // into materials; -1 = the renderer's or a plain grey
    int skin = -1;
};

class Mesh : public Asset {
public:
    static constexpr int kMaxJoints = 32;  // what the skinned shader's uniform array holds

    std::vector<gl::MeshData> submeshes;  // every primitive of every mesh, in file order
    std::vector<ModelMaterial> materials;
    std::vector<ModelNode> nodes;  // parents come before their children
    std::vector<ModelSkin> skins;
    std::vector<ModelAnimation> animations;
    std::vector<ModelPart> parts;  // what a renderer draws, in order

    int FindAnimation(std::string_view clip) const;
    int FindNode(std::string_view node) const;
    // Model-space matrix of every node, posed by animation `animation` at
    // `time` seconds (-1: the rest pose). `out` is resized to the node count.
    void Pose(int animation, float time, std::vector<Matrix4x4>& out) const;
    // Joint matrices of skin `skin` for node matrices from Pose.
    void JointMatrices(int skin, const std::vector<Matrix4x4>& pose, std::vector<Matrix4x4>& out) const;
    // Every part's triangles where the rest pose puts them, in model space
    // (what a collider made from the model should match); appended to the lists.
    void RestTriangles(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices) const;
};

// Parses glTF (binary or text) held in memory; `baseDir` resolves relative
// buffer and image files, which must be plain names in that folder. False
// with a reason; nothing a file holds may crash it.
bool ParseGltfMesh(const std::string& bytes, const std::string& baseDir, Mesh& out, std::string& error);

}  // namespace eng
