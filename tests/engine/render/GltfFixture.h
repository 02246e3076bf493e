#pragma once
// Builds small glTF documents for tests: a square facing the viewer (+Z in
// glTF's right-handed axes), split into two triangles that can be two
// primitives.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace gltf_fixture {

inline std::string Base64(const std::vector<uint8_t>& data) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < data.size(); i += 3) {
        uint32_t v = uint32_t(data[i]) << 16;
        if (i + 1 < data.size()) v |= uint32_t(data[i + 1]) << 8;
        if (i + 2 < data.size()) v |= data[i + 2];
        out += k[(v >> 18) & 63];
        out += k[(v >> 12) & 63];
        out += i + 1 < data.size() ? k[(v >> 6) & 63] : '=';
        out += i + 2 < data.size() ? k[v & 63] : '=';
    }
    return out;
}

// Square of side 2 centred on the origin: positions, normals, uvs (floats)
// then indices (uint16) for two triangles.
inline std::vector<uint8_t> SquareBuffer() {
    const float pos[] = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
    const float nrm[] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const float uv[] = {0, 1, 1, 1, 1, 0, 0, 0};
    const uint16_t idx[] = {0, 1, 2, 0, 2, 3};
    std::vector<uint8_t> b(sizeof pos + sizeof nrm + sizeof uv + sizeof idx);
    size_t at = 0;
    for (auto [p, n] :
         {std::pair<const void*, size_t>{pos, sizeof pos}, {nrm, sizeof nrm}, {uv, sizeof uv}, {idx, sizeof idx}}) {
        std::memcpy(b.data() + at, p, n);
        at += n;
    }
    return b;
}

// `uri` is the buffer's uri ("" embeds it); `split` makes each triangle its own primitive.
inline std::string SquareDocument(const std::string& uri, bool split) {
    const auto buf = SquareBuffer();
    const std::string u = uri.empty() ? "data:application/octet-stream;base64," + Base64(buf) : uri;
    std::string prims = split ? R"([{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 4},
                                    {"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 5}])"
                              : R"([{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}, "indices": 3}])";
    return R"({"asset": {"version": "2.0"},
      "buffers": [{"uri": ")" +
           u + R"(", "byteLength": )" + std::to_string(buf.size()) + R"(}],
      "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 48},
                      {"buffer": 0, "byteOffset": 96, "byteLength": 32}, {"buffer": 0, "byteOffset": 128, "byteLength": 12}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                    {"bufferView": 1, "componentType": 5126, "count": 4, "type": "VEC3"},
                    {"bufferView": 2, "componentType": 5126, "count": 4, "type": "VEC2"},
                    {"bufferView": 3, "componentType": 5123, "count": 6, "type": "SCALAR"},
                    {"bufferView": 3, "componentType": 5123, "count": 3, "type": "SCALAR"},
                    {"bufferView": 3, "byteOffset": 6, "componentType": 5123, "count": 3, "type": "SCALAR"}],
      "meshes": [{"primitives": )" +
           prims + R"(}]})";
}

}  // namespace gltf_fixture
