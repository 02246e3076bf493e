// glTF through tinygltf, turned into this engine's Mesh asset. The library's
// implementation lives in this one translation unit; its JSON is nlohmann's
// and its image decoding the system stb library (linked, not compiled here).
//
// tinygltf checks the document's shape; every index and byte range it hands
// back is checked again here before a byte is read, as a hostile file can
// still point anywhere.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_USE_CPP14
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/Mesh.h"

namespace eng {
namespace {

// Far past any model this game ships; keeps every product below in range.
constexpr size_t kMaxBytes = size_t(1) << 30;

// Carries the parsed model and the message of the failure through the conversion. The functions
// below return false as soon as something fails, and ParseGltfMesh copies `error` out. It refers
// to the model without owning it, so the model must outlive it.
struct Reader {
    const tinygltf::Model& m;
    std::string error;

    // Returns false so that callers can record the reason and leave in one statement.
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }

    // Reads accessor `index` as `comps` floats per element. Integer components
    // widen as they are, or to 0..1 when the accessor says normalized.
    bool Read(int index, int comps, std::vector<float>& out) {
        const std::string name = "accessor " + std::to_string(index);
        if (index < 0 || size_t(index) >= m.accessors.size()) return Fail(name + " missing");
        const tinygltf::Accessor& a = m.accessors[size_t(index)];
        if (a.sparse.isSparse) return Fail(name + " is sparse, which is not supported");
        // An unknown type gives -1 here, which matches no requested count.
        if (tinygltf::GetNumComponentsInType(uint32_t(a.type)) != comps)
            return Fail(name + " has " + std::to_string(tinygltf::GetNumComponentsInType(uint32_t(a.type))) +
                        " components where " + std::to_string(comps) + " are needed");
        // Eight-byte doubles and unknown types, whose size is reported as -1, are refused, so an
        // element's size is known before any range is computed from it.
        const int csize = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
        if (csize != 1 && csize != 2 && csize != 4) return Fail(name + ": unsupported component type");
        if (a.count > kMaxBytes) return Fail(name + ": count is not an element count");
        if (a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size()) return Fail(name + " has no buffer view");
        const tinygltf::BufferView& v = m.bufferViews[size_t(a.bufferView)];
        if (v.buffer < 0 || size_t(v.buffer) >= m.buffers.size())
            return Fail("buffer view " + std::to_string(a.bufferView) + " has no buffer");
        const std::vector<unsigned char>& data = m.buffers[size_t(v.buffer)].data;
        const size_t elem = size_t(csize) * size_t(comps);
        // A stride of 0 means tightly packed. Otherwise it has to hold one whole element, or
        // neighbours would overlap; 252 is glTF's upper limit.
        if (v.byteStride > 252 || (v.byteStride != 0 && v.byteStride < elem))
            return Fail("buffer view " + std::to_string(a.bufferView) + ": bad byteStride");
        if (v.byteOffset > kMaxBytes || v.byteLength > kMaxBytes || a.byteOffset > kMaxBytes)
            return Fail(name + ": bad byteOffset");
        const size_t stride = v.byteStride == 0 ? elem : v.byteStride;
        // The view must lie in its buffer and the elements in the view. Every
        // term is below 2^30, so none of these sums can wrap.
        if (v.byteOffset + v.byteLength > data.size())
            return Fail("buffer view " + std::to_string(a.bufferView) + " runs past its buffer");
        // Only the last element's own bytes must fit, not a full stride. With byteLength 48,
        // offset 0, elements of 12 bytes and stride 20, (48 - 12) / 20 = 1 allows two elements; a
        // third would end at byte 52. The first comparison has to stay in front, as it keeps the
        // unsigned subtraction in the second from wrapping.
        if (a.count > 0 &&
            (a.byteOffset + elem > v.byteLength || (a.count - 1) > (v.byteLength - a.byteOffset - elem) / stride))
            return Fail(name + " runs past its buffer view");
        const uint8_t* base = data.data() + v.byteOffset + a.byteOffset;
        // Replaces what `out` held. The result is packed whatever the stride was: component c of
        // element i is at i * comps + c.
        out.resize(a.count * size_t(comps));
        for (size_t i = 0; i < a.count; ++i)
            for (int c = 0; c < comps; ++c)
                out[i * size_t(comps) + size_t(c)] =
                    Component(base + stride * i + size_t(csize) * size_t(c), a.componentType, a.normalized);
        return true;
    }

    // Values are copied with memcpy because an offset in the file need not be aligned for its
    // type. glTF data is little-endian, so the plain copy relies on a little-endian host.
    static float Component(const uint8_t* p, int type, bool normalized) {
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: {
                float f;
                std::memcpy(&f, p, 4);
                // NaN and infinity become 0. NaN compares false with everything and would
                // otherwise slip through tests written as `>=`.
                return std::isfinite(f) ? f : 0.0f;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                uint32_t u;
                std::memcpy(&u, p, 4);
                return float(u);
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                uint16_t u;
                std::memcpy(&u, p, 2);
                if (type == TINYGLTF_COMPONENT_TYPE_SHORT) {
                    const float s = float(int16_t(u));
                    // The signed range has one more value below zero than above: -32768 / 32767 is
                    // a little under -1, hence the clamp.
                    return normalized ? std::max(s / 32767.0f, -1.0f) : s;
                }
                return normalized ? float(u) / 65535.0f : float(u);
            }
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                const float s = float(int8_t(*p));
                // The same clamp for bytes: -128 / 127 is about -1.008 and becomes -1.
                return normalized ? std::max(s / 127.0f, -1.0f) : s;
            }
            default: return normalized ? float(*p) / 255.0f : float(*p);
        }
    }
};

// glTF is right-handed, this world left-handed: mirroring z maps one onto the
// other, for points, rotations (x and y of a quaternion turn over) and
// matrices (S * M * S).
Vector3 MirrorPoint(float x, float y, float z) { return {x, y, -z}; }
// A quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707), while a turn about
// z keeps its direction. The result is normalised because files may store rounded quaternions.
Quaternion MirrorRotation(float x, float y, float z, float w) { return Quaternion{-x, -y, z, w}.normalized(); }
// The sign flips where exactly one of row and column is the z axis. Element 14 (column 3, row 2),
// the z translation, changes sign; element 10 (column 2, row 2) would be flipped twice and stays.
Matrix4x4 MirrorMatrix(const float* columnMajor) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            const float sign = (row == 2) != (c == 2) ? -1.0f : 1.0f;
            r.at(row, c) = columnMajor[c * 4 + row] * sign;
        }
    return r;
}

Color ColorOf(const std::vector<double>& v, Color fallback) {
    // Too short a list counts as absent. Three numbers, as in an emissive factor, get alpha 1.
    if (v.size() < 3) return fallback;
    return Color{float(v[0]), float(v[1]), float(v[2]), v.size() > 3 ? float(v[3]) : 1.0f};
}

// Builds one submesh from one primitive. POSITION is read first because it sets the vertex count
// that the other attributes must match. On failure `out` can be partly filled.
bool ReadPrimitive(Reader& r, const tinygltf::Primitive& prim, gl::MeshData& out) {
    // A mode of -1 means the file named none, and glTF's default is triangles.
    if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES) return r.Fail("only triangle lists are supported");
    auto attr = [&](const char* key) {
        auto it = prim.attributes.find(key);
        return it == prim.attributes.end() ? -1 : it->second;
    };
    if (attr("POSITION") < 0) return r.Fail("primitive without POSITION");
    std::vector<float> pos, nrm, uv, joints, weights, idx;
    if (!r.Read(attr("POSITION"), 3, pos)) return false;
    const size_t n = pos.size() / 3;
    if (attr("NORMAL") >= 0 && !r.Read(attr("NORMAL"), 3, nrm)) return false;
    if (attr("TEXCOORD_0") >= 0 && !r.Read(attr("TEXCOORD_0"), 2, uv)) return false;
    if (attr("JOINTS_0") >= 0 && !r.Read(attr("JOINTS_0"), 4, joints)) return false;
    if (attr("WEIGHTS_0") >= 0 && !r.Read(attr("WEIGHTS_0"), 4, weights)) return false;
    // An empty list stands for an absent attribute. One that is present must have exactly n
    // elements, since the loops below index it by vertex without further checks.
    if ((!nrm.empty() && nrm.size() != n * 3) || (!uv.empty() && uv.size() != n * 2) ||
        (!joints.empty() && joints.size() != n * 4) || (!weights.empty() && weights.size() != n * 4))
        return r.Fail("attribute counts differ");
    out.vertices.resize(n);
    for (size_t i = 0; i < n; ++i) {
        out.vertices[i].position = MirrorPoint(pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]);
        out.vertices[i].normal =
            nrm.empty() ? Vector3::up() : MirrorPoint(nrm[i * 3], nrm[i * 3 + 1], nrm[i * 3 + 2]).normalized();
        // v is turned over: 0.25 becomes 0.75.
        out.vertices[i].uv = uv.empty() ? Vector2{} : Vector2{uv[i * 2], 1.0f - uv[i * 2 + 1]};
    }
    // Joints without weights, or weights without joints, leave the skin empty, and PlaceParts then
    // treats the submesh as unskinned.
    if (!joints.empty() && !weights.empty()) {
        out.skin.resize(n);
        for (size_t i = 0; i < n; ++i) {
            gl::SkinWeights& s = out.skin[i];
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                // Joint numbers are not checked here: which skin applies is known only when a node
                // places the mesh, so PlaceParts does it.
                s.joints[k] = joints[i * 4 + size_t(k)];
                // Negative weights count as 0 before the sum is taken. Weights 0.5, 0.3, 0.1 and 0
                // add up to 0.9 and are divided by it, giving about 0.56, 0.33, 0.11 and 0.
                s.weights[k] = std::max(weights[i * 4 + size_t(k)], 0.0f);
                sum += s.weights[k];
            }
            // Exporters round weights; a vertex nothing holds stays with its first joint.
            for (float& w : s.weights) w = sum > 1e-6f ? w / sum : 0.0f;
            if (sum <= 1e-6f) s.weights[0] = 1;
        }
    }
    if (prim.indices >= 0) {
        if (!r.Read(prim.indices, 1, idx)) return false;
    } else {
        // Without an index list the vertices are used in their stored order, three to a triangle.
        idx.resize(n);
        for (size_t i = 0; i < n; ++i) idx[i] = float(i);
    }
    if (idx.size() % 3 != 0) return r.Fail("index count is not a multiple of 3");
    out.indices.reserve(idx.size());
    // Whole triangles are taken at a time, so the multiple-of-3 check above keeps t + 1 and t + 2
    // inside the list. Corners 0, 1, 2 are stored as 0, 2, 1.
    for (size_t t = 0; t < idx.size(); t += 3) {
        for (int k = 0; k < 3; ++k)
            if (idx[t + size_t(k)] >= float(n)) return r.Fail("index out of range");
        // The mirror turns the winding over; swap two corners to keep the front.
        out.indices.insert(out.indices.end(), {uint32_t(idx[t]), uint32_t(idx[t + 2]), uint32_t(idx[t + 1])});
    }
    return true;
}

// Returns null for a missing or unusable image, which leaves the material untextured instead of
// refusing the model. Each call builds a new Texture with its own copy of the pixels, even when
// two slots name the same image.
std::shared_ptr<Texture> TextureOf(const tinygltf::Model& m, int textureIndex, const std::string& owner) {
    if (textureIndex < 0 || size_t(textureIndex) >= m.textures.size()) return nullptr;
    const int source = m.textures[size_t(textureIndex)].source;
    if (source < 0 || size_t(source) >= m.images.size()) return nullptr;
    // The byte count must match the dimensions exactly (2x2 needs 16 bytes), so that later code
    // can index pixels by width and height. The product is taken in size_t, since an int could
    // overflow.
    const tinygltf::Image& img = m.images[size_t(source)];
    // tinygltf decodes to RGBA8 unless told otherwise; anything else is left untextured.
    if (img.bits != 8 || img.component != 4 || img.width <= 0 || img.height <= 0 ||
        img.image.size() != size_t(img.width) * size_t(img.height) * 4)
        return nullptr;
    auto pixels = std::make_shared<gl::PixelImage>();
    pixels->width = img.width;
    pixels->height = img.height;
    pixels->rgba = img.image;
    auto t = std::make_shared<Texture>();
    // An unnamed image takes its index: image 3 of owner "fox" is called "fox/image3".
    t->name = owner + "/" + (img.name.empty() ? "image" + std::to_string(source) : img.name);
    t->width = img.width;
    t->height = img.height;
    t->image = std::move(pixels);
    return t;
}

// Adds one entry for each material in the file's order, because PlaceParts uses a primitive's
// material number directly as an index into this list.
void ReadMaterials(const tinygltf::Model& m, const std::string& owner, Mesh& out) {
    for (const tinygltf::Material& src : m.materials) {
        ModelMaterial mat;
        mat.name = src.name;
        mat.baseColor = ColorOf(src.pbrMetallicRoughness.baseColorFactor, Color::white());
        mat.emissive = ColorOf(src.emissiveFactor, Color::black());
        mat.emissive.a = 1;
        // Glowing eyes are authored brighter than 1 through the strength extension.
        auto strength = src.extensions.find("KHR_materials_emissive_strength");
        if (strength != src.extensions.end() && strength->second.Has("emissiveStrength")) {
            const double k = strength->second.Get("emissiveStrength").GetNumberAsDouble();
            // A strength that is not finite, not positive, or 1000 and above is ignored and the
            // plain factor stays. A factor of 0.5 with strength 4 gives 2; alpha is not scaled.
            if (std::isfinite(k) && k > 0 && k < 1000) {
                mat.emissive.r *= float(k);
                mat.emissive.g *= float(k);
                mat.emissive.b *= float(k);
            }
        }
        mat.baseColorTexture = TextureOf(m, src.pbrMetallicRoughness.baseColorTexture.index, owner);
        mat.normalTexture = TextureOf(m, src.normalTexture.index, owner);
        // A scale that is not finite leaves ModelMaterial's own default in place.
        if (std::isfinite(src.normalTexture.scale))
            mat.normalScale = float(std::clamp(src.normalTexture.scale, -8.0, 8.0));
        mat.emissiveTexture = TextureOf(m, src.emissiveTexture.index, owner);
        mat.doubleSided = src.doubleSided;
        out.materials.push_back(std::move(mat));
    }
}

// A node carries either a matrix or separate translation, rotation and scale; a full matrix wins.
// Parts the file leaves out keep ModelNode's defaults.
void SetTransform(const tinygltf::Node& n, ModelNode& out) {
    if (n.matrix.size() == 16) {
        float cm[16];
        for (int i = 0; i < 16; ++i) cm[i] = float(n.matrix[size_t(i)]);
        // The matrix is mirrored before it is taken apart, so the pieces below are already in this
        // world's axes and need no flips of their own.
        const Matrix4x4 mm = MirrorMatrix(cm);
        out.translation = {mm.at(0, 3), mm.at(1, 3), mm.at(2, 3)};
        Vector3 cols[3];
        for (int c = 0; c < 3; ++c) cols[c] = {mm.at(0, c), mm.at(1, c), mm.at(2, c)};
        // The first three columns are the scaled axes, so their lengths are the scale: a y column
        // of (0, 2, 0) gives scale 2 and up direction (0, 1, 0).
        out.scale = {cols[0].magnitude(), cols[1].magnitude(), cols[2].magnitude()};
        // An axis of almost no length has no direction to divide out, so the rotation then keeps
        // its default.
        if (out.scale.x > 1e-8f && out.scale.y > 1e-8f && out.scale.z > 1e-8f)
            out.rotation = Quaternion::LookRotation(cols[2] / out.scale.z, cols[1] / out.scale.y);
        return;
    }
    if (n.translation.size() == 3)
        out.translation = MirrorPoint(float(n.translation[0]), float(n.translation[1]), float(n.translation[2]));
    if (n.rotation.size() == 4)
        out.rotation =
            MirrorRotation(float(n.rotation[0]), float(n.rotation[1]), float(n.rotation[2]), float(n.rotation[3]));
    // Scale is not mirrored: the two flips on the matrix diagonal cancel out.
    if (n.scale.size() == 3) out.scale = {float(n.scale[0]), float(n.scale[1]), float(n.scale[2])};
}

// Nodes in an order where parents come first; `order[new] = old`. False for
// anything but a forest (a shared child, a cycle, a child out of range).
bool OrderNodes(Reader& r, std::vector<int>& parent, std::vector<int>& order) {
    // The first pass notes each child's parent and refuses a child that already has one, so a node
    // can be reached by one path only. The list is then seeded with the roots and extended level
    // by level.
    const size_t count = r.m.nodes.size();
    parent.assign(count, -1);
    for (size_t i = 0; i < count; ++i)
        for (int c : r.m.nodes[i].children) {
            if (c < 0 || size_t(c) >= count || size_t(c) == i || parent[size_t(c)] != -1)
                return r.Fail("node " + std::to_string(i) + " has a bad child");
            parent[size_t(c)] = int(i);
        }
    order.clear();
    for (size_t i = 0; i < count; ++i)
        if (parent[i] == -1) order.push_back(int(i));
    // `order` grows while it is being walked, so the loop goes by index and asks for the size anew
    // each time; push_back could invalidate iterators.
    for (size_t at = 0; at < order.size(); ++at)
        for (int c : r.m.nodes[size_t(order[at])].children) order.push_back(c);
    // Every node in a cycle has a parent, so none of them is a root and they never get into the
    // list. Two nodes that name each other as child give an order of 0 entries for a count of 2.
    if (order.size() != count) return r.Fail("the node hierarchy has a cycle");
    return true;
}

// Skins keep the file's order, so skin numbers stay valid as they are; only the joints, which are
// node numbers, go through newIndex.
bool ReadSkins(Reader& r, const std::vector<int>& newIndex, Mesh& out) {
    for (size_t s = 0; s < r.m.skins.size(); ++s) {
        const tinygltf::Skin& src = r.m.skins[s];
        ModelSkin skin;
        if (src.joints.empty() || src.joints.size() > size_t(Mesh::kMaxJoints))
            return r.Fail("skin " + std::to_string(s) + " has " + std::to_string(src.joints.size()) + " joints (1 to " +
                          std::to_string(Mesh::kMaxJoints) + " are drawn)");
        for (int j : src.joints) {
            if (j < 0 || size_t(j) >= newIndex.size()) return r.Fail("skin " + std::to_string(s) + " has a bad joint");
            skin.joints.push_back(newIndex[size_t(j)]);
        }
        // glTF lets a skin omit its inverse bind matrices, which then count as identity.
        skin.inverseBind.assign(skin.joints.size(), Matrix4x4::identity());
        if (src.inverseBindMatrices >= 0) {
            std::vector<float> mats;
            if (!r.Read(src.inverseBindMatrices, 16, mats)) return false;
            // The loop below takes 16 floats for each joint, so 20 joints need exactly 320.
            if (mats.size() != skin.joints.size() * 16)
                return r.Fail("skin " + std::to_string(s) + ": one inverse bind matrix per joint is needed");
            for (size_t j = 0; j < skin.joints.size(); ++j) skin.inverseBind[j] = MirrorMatrix(&mats[j * 16]);
        }
        out.skins.push_back(std::move(skin));
    }
    return true;
}

// Copies each animation with its channels pointed at the reordered nodes and its keys mirrored
// into this world's axes. One bad channel refuses the whole file.
bool ReadAnimations(Reader& r, const std::vector<int>& newIndex, Mesh& out) {
    for (size_t a = 0; a < r.m.animations.size(); ++a) {
        const tinygltf::Animation& src = r.m.animations[a];
        ModelAnimation anim;
        anim.name = src.name.empty() ? "Animation" + std::to_string(a) : src.name;
        for (const tinygltf::AnimationChannel& ch : src.channels) {
            ModelChannel c;
            if (ch.target_node < 0 || size_t(ch.target_node) >= newIndex.size())
                return r.Fail("animation '" + anim.name + "' targets a missing node");
            c.node = newIndex[size_t(ch.target_node)];
            int comps = 3;
            if (ch.target_path == "translation") {
                c.path = ChannelPath::Translation;
            } else if (ch.target_path == "rotation") {
                c.path = ChannelPath::Rotation;
                comps = 4;
            } else if (ch.target_path == "scale") {
                c.path = ChannelPath::Scale;
            } else {
                continue;  // morph weights: not used by this game's models
            }
            if (ch.sampler < 0 || size_t(ch.sampler) >= src.samplers.size())
                return r.Fail("animation '" + anim.name + "' has a bad sampler");
            const tinygltf::AnimationSampler& sm = src.samplers[size_t(ch.sampler)];
            // Any other name, or none, is taken as linear, glTF's default.
            c.interpolation = sm.interpolation == "STEP"          ? ChannelInterpolation::Step
                              : sm.interpolation == "CUBICSPLINE" ? ChannelInterpolation::CubicSpline
                                                                  : ChannelInterpolation::Linear;
            std::vector<float> values;
            if (!r.Read(sm.input, 1, c.times) || !r.Read(sm.output, comps, values)) return false;
            // A cubic spline stores an in-tangent, a value and an out-tangent for each key, so 5
            // rotation keys need 5 * 3 * 4 = 60 floats.
            const size_t perKey = c.interpolation == ChannelInterpolation::CubicSpline ? 3 : 1;
            // Refusing an empty key list here is also what makes times.back() below valid.
            if (c.times.empty() || values.size() != c.times.size() * perKey * size_t(comps))
                return r.Fail("animation '" + anim.name + "': keys and values do not match");
            // Two equal times in a row are accepted; only a step backwards is refused.
            for (size_t k = 1; k < c.times.size(); ++k)
                if (!(c.times[k] >= c.times[k - 1])) return r.Fail("animation '" + anim.name + "': times go back");
            // Each entry is stored four wide whatever the path, with 0 in the unused place. For a
            // cubic spline the tangents run through this loop too and are mirrored like the
            // values.
            for (size_t k = 0; k < values.size() / size_t(comps); ++k) {
                const float* v = &values[k * size_t(comps)];
                if (c.path == ChannelPath::Rotation) {
                    // Same signs as MirrorRotation but without normalising: spline tangents are
                    // not unit quaternions, and rescaling them would change the curve.
                    const Quaternion q{-v[0], -v[1], v[2], v[3]};
                    c.values.push_back({q.x, q.y, q.z, q.w});
                } else if (c.path == ChannelPath::Translation) {
                    c.values.push_back({v[0], v[1], -v[2], 0});
                } else {
                    c.values.push_back({v[0], v[1], v[2], 0});
                }
            }
            // The animation lasts until the final key of its longest channel.
            anim.duration = std::max(anim.duration, c.times.back());
            anim.channels.push_back(std::move(c));
        }
        out.animations.push_back(std::move(anim));
    }
    return true;
}

// Parts: every mesh a node places, with its node's skin; a file without nodes
// places each mesh once, untransformed.
bool PlaceParts(Reader& r, const std::vector<int>& order, const std::vector<size_t>& firstSubmesh, Mesh& out) {
    // Makes one part for each primitive of the mesh. A mesh placed by two nodes yields two sets of
    // parts sharing the same submeshes.
    auto place = [&](int mesh, int node, int skin) {
        const tinygltf::Mesh& src = r.m.meshes[size_t(mesh)];
        for (size_t p = 0; p < src.primitives.size(); ++p) {
            ModelPart part;
            part.node = node;
            // Submeshes of all meshes lie in one list. With meshes of 2 and 3 primitives,
            // firstSubmesh is {0, 2}, so primitive 2 of mesh 1 is submesh 4.
            part.submesh = int(firstSubmesh[size_t(mesh)] + p);
            const int material = src.primitives[p].material;
            // A material number out of range becomes -1, no material, instead of an error.
            part.material = material >= 0 && size_t(material) < out.materials.size() ? material : -1;
            const gl::MeshData& data = out.submeshes[size_t(part.submesh)];
            // A skin on a mesh without joint weights is passed over, and the part follows its node
            // alone.
            if (skin >= 0 && !data.skin.empty()) {
                // Only joints that carry weight must exist in the skin; a slot with weight 0 may
                // hold any number, since it adds nothing.
                const float joints = float(out.skins[size_t(skin)].joints.size());
                for (const gl::SkinWeights& w : data.skin)
                    for (int k = 0; k < 4; ++k)
                        if (w.weights[k] > 0 && !(w.joints[k] < joints))
                            return r.Fail("mesh " + std::to_string(mesh) + " uses a joint its skin does not have");
                part.skin = skin;
            }
            out.parts.push_back(part);
        }
        return true;
    };
    if (r.m.nodes.empty()) {
        for (size_t mesh = 0; mesh < r.m.meshes.size(); ++mesh)
            if (!place(int(mesh), -1, -1)) return false;
        return true;
    }
    for (size_t i = 0; i < order.size(); ++i) {
        // `i` is the node's new position and order[i] its number in the file: the file is read
        // with the latter, while the part stores the former to match out.nodes.
        const tinygltf::Node& n = r.m.nodes[size_t(order[i])];
        if (n.mesh < 0) continue;
        if (size_t(n.mesh) >= r.m.meshes.size()) return r.Fail("node '" + n.name + "' places a missing mesh");
        const int skin = n.skin >= 0 && size_t(n.skin) < out.skins.size() ? n.skin : -1;
        if (!place(n.mesh, int(i), skin)) return false;
    }
    return true;
}

// Runs the steps in the order they depend on each other: submeshes, materials and skins must exist
// before PlaceParts checks against them, and the node order before anything that names a node.
// File numbers are used directly as indices, so the lists in `out` must start empty. After a
// failure `out` keeps what was added so far.
bool Convert(Reader& r, const std::string& owner, Mesh& out) {
    if (r.m.meshes.empty()) return r.Fail("no mesh in the file");
    std::vector<size_t> firstSubmesh;
    for (const tinygltf::Mesh& mesh : r.m.meshes) {
        firstSubmesh.push_back(out.submeshes.size());
        for (const tinygltf::Primitive& prim : mesh.primitives) {
            gl::MeshData data;
            if (!ReadPrimitive(r, prim, data)) return false;
            out.submeshes.push_back(std::move(data));
        }
    }
    // Meshes can be present and still have no primitives, which the first check does not see.
    if (out.submeshes.empty()) return r.Fail("no mesh in the file");
    ReadMaterials(r.m, owner, out);
    std::vector<int> parent, order;
    if (!OrderNodes(r, parent, order)) return false;
    // The inverse of `order`, from file number to new position: order {2, 0, 1} gives newIndex {1,
    // 2, 0}.
    std::vector<int> newIndex(order.size());
    for (size_t i = 0; i < order.size(); ++i) newIndex[size_t(order[i])] = int(i);
    for (int old : order) {
        ModelNode node;
        const tinygltf::Node& src = r.m.nodes[size_t(old)];
        node.name = src.name;
        // Because parents come first, this index is smaller than the node's own, so one forward
        // pass can compute world transforms.
        node.parent = parent[size_t(old)] < 0 ? -1 : newIndex[size_t(parent[size_t(old)])];
        node.skin = src.skin >= 0 && size_t(src.skin) < r.m.skins.size() ? src.skin : -1;
        SetTransform(src, node);
        out.nodes.push_back(std::move(node));
    }
    // Skins go before parts, as PlaceParts looks up each skin's joint count.
    return ReadSkins(r, newIndex, out) && ReadAnimations(r, newIndex, out) && PlaceParts(r, order, firstSubmesh, out);
}

// External files a document names must be plain names in its own folder:
// a uri climbing out of it, or tinygltf's fallback search of the working
// directory, must find nothing.
struct Folder {
    std::string dir;
    // The path must be the folder, a slash and a name without further separators. For the folder
    // "models", "models/a.bin" passes, while "models/../a.bin" has a second slash and
    // "models2/a.bin" has no slash after the prefix. An empty folder allows nothing, so such a
    // model can only use embedded data.
    bool Allows(const std::string& path) const {
        if (dir.empty() || path.size() <= dir.size() + 1 || path.compare(0, dir.size(), dir) != 0 ||
            path[dir.size()] != '/')
            return false;
        const std::string name = path.substr(dir.size() + 1);
        return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." &&
               name != "..";
    }
};

bool FileExistsIn(const std::string& path, void* user) {
    const auto* folder = static_cast<const Folder*>(user);
    std::error_code ec;
    // With an error code passed in, is_regular_file does not throw; a path that cannot be examined
    // counts as absent.
    return folder->Allows(path) && std::filesystem::is_regular_file(path, ec);
}

// tinygltf would otherwise expand things like a home directory in the path. Returned as it is, the
// path that Allows checks is also the one opened.
std::string ExpandNothing(const std::string& path, void*) { return path; }

// Repeats the folder check itself, so it does not depend on FileExistsIn having been asked first.
// Messages are appended because `err` may already hold earlier ones.
bool ReadFileIn(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
    const auto* folder = static_cast<const Folder*>(user);
    if (!folder->Allows(path)) {
        if (err) *err += "'" + path + "' is not a plain file name next to the model\n";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (err) *err += "cannot read '" + path + "'\n";
        return false;
    }
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Fills the write slot of tinygltf's callback table and refuses every call.
bool WriteNothing(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err += "models are never written\n";
    return false;
}

// Trailing line ends go first, then the text is cut at the first one left: "a\nb\n" becomes "a",
// which keeps a log entry to one line.
std::string FirstLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    const auto nl = text.find('\n');
    return nl == std::string::npos ? text : text.substr(0, nl);
}

}  // namespace

bool ParseGltfMesh(const std::string& bytes, const std::string& baseDir, Mesh& out, std::string& error) {
    // The limit also keeps the casts to unsigned below from cutting the size short.
    if (bytes.size() > kMaxBytes) {
        error = "file too large";
        return false;
    }
    // Trailing slashes are stripped, "models/" becoming "models", because Allows looks for the
    // separator right after the folder. A lone "/" is kept.
    Folder folder{baseDir};
    while (folder.dir.size() > 1 && folder.dir.back() == '/') folder.dir.pop_back();
    tinygltf::TinyGLTF loader;
    // The callbacks receive `folder` by address, so it has to stay alive until loading has
    // finished.
    loader.SetFsCallbacks({&FileExistsIn, &ExpandNothing, &ReadFileIn, &WriteNothing, &folder});
    tinygltf::Model model;
    std::string err, warn;
    bool ok = false;
    // Any library exception (a JSON value of the wrong kind deep inside) is
    // still just a bad file.
    try {
        // A binary glTF starts with these four bytes; everything else is handed over as JSON text.
        const bool binary = bytes.size() >= 4 && bytes.compare(0, 4, "glTF") == 0;
        ok = binary ? loader.LoadBinaryFromMemory(&model, &err, &warn,
                                                  reinterpret_cast<const unsigned char*>(bytes.data()),
                                                  unsigned(bytes.size()), folder.dir, tinygltf::NO_REQUIRE)
                    : loader.LoadASCIIFromString(&model, &err, &warn, bytes.data(), unsigned(bytes.size()), folder.dir,
                                                 tinygltf::NO_REQUIRE);
    } catch (const std::exception& e) {
        err = std::string("malformed glTF: ") + e.what();
        ok = false;
    }
    if (!ok) {
        error = "not a readable glTF file: " + (err.empty() ? std::string("no reason given") : FirstLine(err));
        return false;
    }
    // `r` refers to `model`, so the conversion has to finish within this scope.
    Reader r{model, {}};
    if (!Convert(r, out.name, out)) {
        error = r.error;
        return false;
    }
    return true;
}

}  // namespace eng
