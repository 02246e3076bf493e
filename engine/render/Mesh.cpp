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

const json& Member(const json& j, const char* key) {
    static const json empty = json::array();
    auto it = j.find(key);
    return it == j.end() ? empty : *it;
}

struct Reader {
    const json& doc;
    std::vector<std::vector<uint8_t>> buffers;
    std::string error;

    bool LoadBuffers(const std::string& baseDir) {
        for (const auto& b : Member(doc, "buffers")) {
            std::vector<uint8_t> data;
            std::string uri = b.value("uri", "");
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
            if (data.size() < b.value("byteLength", size_t(0))) return Fail("buffer shorter than its byteLength");
            buffers.push_back(std::move(data));
        }
        return true;
    }

    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }

    // Reads accessor `index` as `comps` floats (or integers widened) per element.
    bool Read(int index, int comps, std::vector<float>& out) {
        const json& accessors = Member(doc, "accessors");
        if (index < 0 || size_t(index) >= accessors.size()) return Fail("accessor " + std::to_string(index) + " missing");
        const json& a = accessors[size_t(index)];
        const int type = a.value("componentType", 0);
        const size_t count = a.value("count", size_t(0));
        const int view = a.value("bufferView", -1);
        const json& views = Member(doc, "bufferViews");
        if (view < 0 || size_t(view) >= views.size()) return Fail("accessor " + std::to_string(index) + " has no buffer view");
        const json& v = views[size_t(view)];
        const int buf = v.value("buffer", -1);
        if (buf < 0 || size_t(buf) >= buffers.size()) return Fail("buffer view " + std::to_string(view) + " has no buffer");
        const size_t size = type == kFloat || type == kUInt ? 4 : type == kUShort ? 2 : type == kUByte ? 1 : 0;
        if (size == 0) return Fail("unsupported component type " + std::to_string(type));
        const size_t elem = size * size_t(comps);
        const size_t stride = v.value("byteStride", size_t(0)) ? v.value("byteStride", size_t(0)) : elem;
        const size_t start = v.value("byteOffset", size_t(0)) + a.value("byteOffset", size_t(0));
        const std::vector<uint8_t>& data = buffers[size_t(buf)];
        if (count > 0 && start + stride * (count - 1) + elem > data.size()) return Fail("accessor " + std::to_string(index) + " runs past its buffer");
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
    if (prim.value("mode", 4) != 4) return r.Fail("only triangle lists are supported");
    const json& attrs = prim.value("attributes", json::object());
    if (!attrs.contains("POSITION")) return r.Fail("primitive without POSITION");
    std::vector<float> pos, nrm, uv, idx;
    if (!r.Read(attrs["POSITION"].get<int>(), 3, pos)) return false;
    if (attrs.contains("NORMAL") && !r.Read(attrs["NORMAL"].get<int>(), 3, nrm)) return false;
    if (attrs.contains("TEXCOORD_0") && !r.Read(attrs["TEXCOORD_0"].get<int>(), 2, uv)) return false;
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
        if (!r.Read(prim["indices"].get<int>(), 1, idx)) return false;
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
    if (meshes.empty() || !meshes[0].contains("primitives")) {
        error = "no mesh in the file";
        return false;
    }
    if (!r.LoadBuffers(baseDir)) {
        error = r.error;
        return false;
    }
    try {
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
