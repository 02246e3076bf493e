/*
 * Loads glTF models and works out where their geometry stands. Channels are sampled into local
 * node transforms, Pose chains those into model-space matrices, and JointMatrices turns the pose
 * into skinning matrices, so Pose must run first. RestTriangles does both without an animation and
 * applies the result to the vertices. Node, joint and submesh indices are used as they are, so
 * they must fit the arrays they point into.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Registry.h"

namespace eng {
namespace {

Vector4 Lerp4(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

Vector4 Scale4(Vector4 a, float k) { return {a.x * k, a.y * k, a.z * k, a.w * k}; }
Vector4 Add4(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Slerp and rotation matrices expect unit length, which stored or blended components may not have.
Quaternion AsQuaternion(Vector4 v) { return Quaternion{v.x, v.y, v.z, v.w}.normalized(); }

std::shared_ptr<Asset> LoadMesh(AssetDatabase& db, const std::string& name, std::string& error) {
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos) {
        error = "bad mesh name '" + name + "'";
        return nullptr;
    }
    const std::string dir = db.root() + "/models";
    std::string file = dir + "/" + name + ".glb";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        file = dir + "/" + name + ".gltf";
        // The binary file is preferred and the text form is the fallback. A successful open clears
        // the failure left by the first try, so the next test judges this file alone.
        in.open(file, std::ios::binary);
    }
    if (!in) {
        error = "no mesh '" + name + "' (" + dir + "/" + name + ".glb)";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    // Files sit in models/, maybe in a sub-folder; their buffers beside them.
    const std::string fileDir = file.substr(0, file.rfind('/'));
    if (!ParseGltfMesh(ss.str(), fileDir, *mesh, error)) {
        error = file + ": " + error;
        return nullptr;
    }
    return mesh;
}

}  // namespace

Vector4 ModelChannel::Sample(float time) const {
    const size_t keys = times.size();
    const bool cubic = interpolation == ChannelInterpolation::CubicSpline;
    // Cubic keys hold three values each, so key 2 has its in-tangent at 6, its value at 7 and its
    // out-tangent at 8.
    auto value = [&](size_t k) { return values[cubic ? k * 3 + 1 : k]; };
    if (keys == 0) return {};
    // Times outside the clip hold the first or last key. This also ensures that the search below
    // has a key on both sides.
    if (keys == 1 || time <= times.front()) return value(0);
    if (time >= times.back()) return value(keys - 1);
    // Finds the first key strictly later than `time`. With keys at 0, 1 and 3, time 1.5 gives next
    // 2 and prev 1, so t is 0.5 / 2 = 0.25; time 1 gives the same pair with t 0.
    const size_t next = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const size_t prev = next - 1;
    const float span = times[next] - times[prev];
    const float t = span > 0 ? (time - times[prev]) / span : 0.0f;
    if (interpolation == ChannelInterpolation::Step) return value(prev);
    if (cubic) {
        // Hermite between the two keys, tangents scaled by the key spacing.
        const float t2 = t * t, t3 = t2 * t;
        const Vector4 p0 = value(prev), p1 = value(next);
        // Uses the out-tangent of the earlier key and the in-tangent of the later one.
        const Vector4 m0 = Scale4(values[prev * 3 + 2], span), m1 = Scale4(values[next * 3], span);
        Vector4 r = Add4(Add4(Scale4(p0, 2 * t3 - 3 * t2 + 1), Scale4(m0, t3 - 2 * t2 + t)),
                         Add4(Scale4(p1, -2 * t3 + 3 * t2), Scale4(m1, t3 - t2)));
        // Blending four components separately doesn't keep unit length, so a rotation is
        // normalized again.
        if (path == ChannelPath::Rotation) {
            const Quaternion q = AsQuaternion(r);
            r = {q.x, q.y, q.z, q.w};
        }
        return r;
    }
    if (path == ChannelPath::Rotation) {
        const Quaternion q = Quaternion::Slerp(AsQuaternion(value(prev)), AsQuaternion(value(next)), t);
        return {q.x, q.y, q.z, q.w};
    }
    return Lerp4(value(prev), value(next), t);
}

// Names must match exactly, and the first of several equal names wins.
int Mesh::FindAnimation(std::string_view clip) const {
    for (size_t i = 0; i < animations.size(); ++i)
        if (animations[i].name == clip) return int(i);
    return -1;
}

int Mesh::FindNode(std::string_view node) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == node) return int(i);
    return -1;
}

void Mesh::Pose(int animation, float time, std::vector<Matrix4x4>& out) const {
    struct Local {
        Vector3 t;
        Quaternion r;
        Vector3 s;
    };
    std::vector<Local> local(nodes.size());
    // Starts from the rest transform, so whatever the clip has no channel for stays at rest.
    for (size_t i = 0; i < nodes.size(); ++i) local[i] = {nodes[i].translation, nodes[i].rotation, nodes[i].scale};
    if (animation >= 0 && size_t(animation) < animations.size())
        for (const ModelChannel& c : animations[size_t(animation)].channels) {
            const Vector4 v = c.Sample(time);
            Local& l = local[size_t(c.node)];
            switch (c.path) {
                case ChannelPath::Translation: l.t = {v.x, v.y, v.z}; break;
                case ChannelPath::Rotation: l.r = AsQuaternion(v); break;
                case ChannelPath::Scale: l.s = {v.x, v.y, v.z}; break;
            }
        }
    out.resize(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Matrix4x4 m = Matrix4x4::TRS(local[i].t, local[i].r, local[i].s);
        // Reads the parent's finished matrix from `out`, which works only because parents come
        // before their children.
        out[i] = nodes[i].parent < 0 ? m : out[size_t(nodes[i].parent)] * m;
    }
}

// An index outside the skins, such as -1, gives an empty list.
void Mesh::JointMatrices(int skin, const std::vector<Matrix4x4>& pose, std::vector<Matrix4x4>& out) const {
    out.clear();
    if (skin < 0 || size_t(skin) >= skins.size()) return;
    const ModelSkin& s = skins[size_t(skin)];
    // The inverse bind matrix takes a vertex into the joint's own space, and the joint's pose then
    // carries it to where the joint is now.
    for (size_t j = 0; j < s.joints.size(); ++j) out.push_back(pose[size_t(s.joints[j])] * s.inverseBind[j]);
}

void Mesh::RestTriangles(std::vector<Vector3>& vertices, std::vector<uint32_t>& indices) const {
    std::vector<Matrix4x4> pose, joints;
    Pose(-1, 0, pose);
    // Remembers which skin `joints` was built for, so consecutive parts sharing a skin don't
    // rebuild it.
    int skinBuilt = -1;
    for (const ModelPart& part : parts) {
        const gl::MeshData& sub = submeshes[size_t(part.submesh)];
        // Without one weight entry per vertex the part is placed by its node instead.
        const bool skinned = part.skin >= 0 && sub.skin.size() == sub.vertices.size();
        if (skinned && part.skin != skinBuilt) {
            JointMatrices(part.skin, pose, joints);
            skinBuilt = part.skin;
        }
        // Submesh indices count from 0, so they are shifted past the vertices already in the list:
        // after 100 vertices, index 2 becomes 102.
        const auto base = static_cast<uint32_t>(vertices.size());
        for (size_t i = 0; i < sub.vertices.size(); ++i) {
            const Vector3 p = sub.vertices[i].position;
            if (skinned) {
                Vector3 q;
                const gl::SkinWeights& w = sub.skin[i];
                // Sums the position each joint would give, scaled by its weight; slots with no
                // weight are skipped, so their joint index is never read.
                for (int k = 0; k < 4; ++k)
                    if (w.weights[k] > 0) q = q + joints[size_t(w.joints[k])].MultiplyPoint3x4(p) * w.weights[k];
                vertices.push_back(q);
            } else {
                vertices.push_back(part.node >= 0 ? pose[size_t(part.node)].MultiplyPoint3x4(p) : p);
            }
        }
        for (uint32_t i : sub.indices) indices.push_back(base + i);
    }
}

void RegisterMesh(Registry& r) { r.AssetLoader<Mesh>("mesh", LoadMesh); }

}  // namespace eng
