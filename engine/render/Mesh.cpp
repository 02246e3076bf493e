#include "engine/render/Mesh.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Registry.h"

namespace eng {
namespace {

using json = nlohmann::json;

constexpr int kFloat = 5126, kUByte = 5121, kUShort = 5123, kUInt = 5125;

bool DecodeBase64(std::string_view in, std::vector<uint8_t>& out) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    uint32_t acc = 0;
    int bits = 0;
    for (char c : in) {
        if (c == '=') break;
        int v = value(c);
        if (v < 0) return false;
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t((acc >> bits) & 0xFF));
        }
    }
    return true;
}

// A list member of the document; anything else (missing, or not a list) reads
// as an empty list.
const json& Member(const json& j, const char* key) {
    static const json empty = json::array();
    if (!j.is_object()) return empty;
    auto it = j.find(key);
    return it == j.end() || !it->is_array() ? empty : *it;
}

// A whole, non-negative member no larger than `max`; `fallback` when it is
// missing. A float, a negative number or any other kind is refused: the plain
// conversion of a huge float to an integer is undefined.
bool Count(const json& obj, const char* key, size_t fallback, size_t max, size_t& out) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        out = fallback;
        return true;
    }
    if (!it->is_number_unsigned() && !(it->is_number_integer() && it->get<int64_t>() >= 0)) return false;
    const uint64_t v = it->get<uint64_t>();
    if (v > max) return false;
    out = static_cast<size_t>(v);
    return true;
}

// Far past any mesh this game ships; keeps every product below in range.
constexpr size_t kMaxBytes = size_t(1) << 31;

struct Reader {
    const json& doc;
    std::vector<std::vector<uint8_t>> buffers;
    std::string error;

    bool LoadBuffers(const std::string& baseDir) {
        for (const auto& b : Member(doc, "buffers")) {
            std::vector<uint8_t> data;
            if (!b.is_object()) return Fail("a buffer is not an object");
            auto uriAt = b.find("uri");
            if (uriAt != b.end() && !uriAt->is_string()) return Fail("a buffer uri is not a string");
            const std::string uri = uriAt == b.end() ? std::string() : uriAt->get<std::string>();
            size_t byteLength = 0;
            if (!Count(b, "byteLength", 0, kMaxBytes, byteLength))
                return Fail("a buffer's byteLength is not a byte count");
            const std::string prefix = "base64,";
            if (uri.rfind("data:", 0) == 0) {
                auto at = uri.find(prefix);
                if (at == std::string::npos || !DecodeBase64(std::string_view(uri).substr(at + prefix.size()), data))
                    return Fail("bad embedded buffer");
            } else {
                // Buffer files sit next to the mesh; a uri must not climb out of the folder.
                if (uri.empty() || uri[0] == '/' || uri.find("..") != std::string::npos)
                    return Fail("buffer uri '" + uri + "' is not a plain file name");
                std::ifstream in(baseDir + "/" + uri, std::ios::binary);
                if (!in) return Fail("cannot read buffer '" + uri + "'");
                data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            if (data.size() < byteLength) return Fail("buffer shorter than its byteLength");
            buffers.push_back(std::move(data));
        }
        return true;
    }

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }

    // Reads accessor `index` as `comps` floats (or integers widened) per element.
    bool Read(size_t index, int comps, std::vector<float>& out) {
        const std::string name = "accessor " + std::to_string(index);
        const json& accessors = Member(doc, "accessors");
        if (index >= accessors.size() || !accessors[index].is_object()) return Fail(name + " missing");
        const json& a = accessors[index];
        size_t type = 0, count = 0, view = 0, accessorOffset = 0;
        if (!Count(a, "componentType", 0, 65535, type)) return Fail(name + ": componentType is not a number");
        if (!Count(a, "count", 0, kMaxBytes, count)) return Fail(name + ": count is not an element count");
        if (!Count(a, "byteOffset", 0, kMaxBytes, accessorOffset)) return Fail(name + ": bad byteOffset");
        const json& views = Member(doc, "bufferViews");
        if (!a.contains("bufferView") || !Count(a, "bufferView", 0, kMaxBytes, view) || view >= views.size() ||
            !views[view].is_object())
            return Fail(name + " has no buffer view");
        const json& v = views[view];
        size_t buf = 0, viewOffset = 0, stride = 0;
        if (!v.contains("buffer") || !Count(v, "buffer", 0, kMaxBytes, buf) || buf >= buffers.size())
            return Fail("buffer view " + std::to_string(view) + " has no buffer");
        if (!Count(v, "byteOffset", 0, kMaxBytes, viewOffset))
            return Fail("buffer view " + std::to_string(view) + ": bad byteOffset");
        const size_t size = type == kFloat || type == kUInt ? 4 : type == kUShort ? 2 : type == kUByte ? 1 : 0;
        if (size == 0) return Fail("unsupported component type " + std::to_string(type));
        const size_t elem = size * size_t(comps);
        // A stride is at most 252 bytes; 0 or missing means tightly packed.
        if (!Count(v, "byteStride", 0, 252, stride) || (stride != 0 && stride < elem))
            return Fail("buffer view " + std::to_string(view) + ": bad byteStride");
        if (stride == 0) stride = elem;
        const size_t start = viewOffset + accessorOffset;
        const std::vector<uint8_t>& data = buffers[buf];
        // Every term is below 2^31, so none of these can wrap.
        if (count > 0 &&
            (start > data.size() || elem > data.size() - start || (count - 1) > (data.size() - start - elem) / stride))
            return Fail(name + " runs past its buffer");
        out.resize(count * size_t(comps));
        for (size_t i = 0; i < count; ++i)
            for (int c = 0; c < comps; ++c) {
                const uint8_t* p = data.data() + start + stride * i + size * size_t(c);
                float f = 0;
                if (type == kFloat) {
                    std::memcpy(&f, p, 4);
                } else if (type == kUInt) {
                    uint32_t u;
                    std::memcpy(&u, p, 4);
                    f = float(u);
                } else if (type == kUShort) {
                    uint16_t u;
                    std::memcpy(&u, p, 2);
                    f = float(u);
                } else {
                    f = float(*p);
                }
                out[i * size_t(comps) + size_t(c)] = f;
            }
        return true;
    }
};

bool ReadPrimitive(Reader& r, const json& prim, gl::MeshData& m) {
    if (!prim.is_object()) return r.Fail("a primitive is not an object");
    size_t mode = 4;
    if (!Count(prim, "mode", 4, 6, mode) || mode != 4) return r.Fail("only triangle lists are supported");
    auto attrsAt = prim.find("attributes");
    if (attrsAt == prim.end() || !attrsAt->is_object() || !attrsAt->contains("POSITION"))
        return r.Fail("primitive without POSITION");
    const json& attrs = *attrsAt;
    std::vector<float> pos, nrm, uv, idx;
    size_t at = 0;
    auto attribute = [&](const char* key, int comps, std::vector<float>& out) {
        if (!attrs.contains(key)) return true;
        if (!Count(attrs, key, 0, kMaxBytes, at)) return r.Fail(std::string(key) + " is not an accessor index");
        return r.Read(at, comps, out);
    };
    if (!attribute("POSITION", 3, pos) || !attribute("NORMAL", 3, nrm) || !attribute("TEXCOORD_0", 2, uv)) return false;
    const size_t n = pos.size() / 3;
    if ((!nrm.empty() && nrm.size() != n * 3) || (!uv.empty() && uv.size() != n * 2))
        return r.Fail("attribute counts differ");
    m.vertices.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Mirror z: glTF is right-handed, this world left-handed.
        m.vertices[i].position = {pos[i * 3], pos[i * 3 + 1], -pos[i * 3 + 2]};
        m.vertices[i].normal = nrm.empty() ? Vector3::up() : Vector3{nrm[i * 3], nrm[i * 3 + 1], -nrm[i * 3 + 2]};
        m.vertices[i].uv = uv.empty() ? Vector2{} : Vector2{uv[i * 2], 1.0f - uv[i * 2 + 1]};
    }
    if (prim.contains("indices")) {
        if (!Count(prim, "indices", 0, kMaxBytes, at)) return r.Fail("indices is not an accessor index");
        if (!r.Read(at, 1, idx)) return false;
    } else {
        for (size_t i = 0; i < n; ++i) idx.push_back(float(i));
    }
    if (idx.size() % 3 != 0) return r.Fail("index count is not a multiple of 3");
    for (size_t t = 0; t < idx.size(); t += 3) {
        for (int k = 0; k < 3; ++k)
            if (idx[t + size_t(k)] >= float(n)) return r.Fail("index out of range");
        // The mirror turns the winding over; swap two corners to keep the front.
        m.indices.insert(m.indices.end(), {uint32_t(idx[t]), uint32_t(idx[t + 2]), uint32_t(idx[t + 1])});
    }
    return true;
}

std::shared_ptr<Asset> LoadMesh(AssetDatabase& db, const std::string& name, std::string& error) {
    if (name.empty() || name[0] == '/' || name.find("..") != std::string::npos) {
        error = "bad mesh name '" + name + "'";
        return nullptr;
    }
    const std::string dir = db.root() + "/meshes";
    const std::string file = dir + "/" + name + ".gltf";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "no mesh '" + name + "' (" + file + ")";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    if (!ParseGltfMesh(ss.str(), dir, *mesh, error)) {
        error = file + ": " + error;
        return nullptr;
    }
    return mesh;
}

}  // namespace

bool ParseGltfMesh(const std::string& text, const std::string& baseDir, Mesh& out, std::string& error) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "malformed glTF";
        return false;
    }
    Reader r{doc, {}, {}};
    const json& meshes = Member(doc, "meshes");
    if (meshes.empty() || !meshes[0].is_object() || !meshes[0].contains("primitives") ||
        !meshes[0]["primitives"].is_array()) {
        error = "no mesh in the file";
        return false;
    }
    // Every member is checked for its kind before it is read; the handler is
    // the last line of defence, so that no file can end the game.
    try {
        if (!r.LoadBuffers(baseDir)) {
            error = r.error;
            return false;
        }
        for (const auto& prim : meshes[0]["primitives"]) {
            gl::MeshData m;
            if (!ReadPrimitive(r, prim, m)) {
                error = r.error;
                return false;
            }
            out.submeshes.push_back(std::move(m));
        }
    } catch (const json::exception& e) {
        error = std::string("malformed glTF: ") + e.what();
        return false;
    }
    return true;
}

void RegisterMesh(Registry& r) { r.AssetLoader<Mesh>("mesh", LoadMesh); }

}  // namespace eng
