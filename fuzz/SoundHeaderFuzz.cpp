// Sound files: the WAV header parser on the bytes, and the Ogg reader and
// decoder on the same bytes as a file.
#include "FuzzSupport.h"
#include "engine/audio/AudioFileInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    eng::ParseWavInfo(std::span<const uint8_t>(data, size), error);
    static const auto file = fuzz::FreshDir("sound") / "clip.ogg";
    fuzz::WriteFile(file, data, size);
    if (eng::ReadOggInfo(file.string(), error)) eng::DecodeOggFully(file.string(), error);
    fuzz::ForgetLog();
    return 0;
}
