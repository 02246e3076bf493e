// Meshes (glTF with embedded buffers): a mesh or an error.
#include "FuzzSupport.h"
#include "engine/render/Mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = fuzz::FreshDir("meshes").string();  // nothing to find next to it
    eng::Mesh mesh;
    std::string error;
    eng::ParseGltfMesh(fuzz::Text(data, size), dir, mesh, error);
    fuzz::ForgetLog();
    return 0;
}
