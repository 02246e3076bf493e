// Input scripts: parsed, or refused with a line number.
#include "FuzzSupport.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        eng::InputScript::Parse(fuzz::Text(data, size), "fuzz");
    } catch (const eng::ScriptError&) {}
    fuzz::ForgetLog();
    return 0;
}
