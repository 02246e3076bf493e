// Material files: a material or an error.
#include "FuzzSupport.h"
#include "engine/render/Material.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Material material;
    std::string error;
    eng::ParseMaterial(fuzz::Text(data, size), material, error);
    fuzz::ForgetLog();
    return 0;
}
