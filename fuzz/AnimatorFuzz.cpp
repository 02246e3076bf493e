// Animator controllers: a controller or an error.
#include "FuzzSupport.h"
#include "engine/anim/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    eng::AnimatorController::FromJson(fuzz::Text(data, size), &error);
    fuzz::ForgetLog();
    return 0;
}
