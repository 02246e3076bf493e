#pragma once
// Reading just enough of a sound file to know its format and length.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace eng {

struct AudioFileInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;  // 0 when the encoding has no fixed sample size
    double duration = 0.0;  // seconds
};

// The RIFF/WAVE header of `bytes` (a whole file or at least up to its data
// chunk header). A data chunk that claims more bytes than the file holds is
// counted as far as the file goes.
std::optional<AudioFileInfo> ParseWavInfo(std::span<const uint8_t> bytes, std::string& error);

// An Ogg Vorbis file's format and length.
std::optional<AudioFileInfo> ReadOggInfo(const std::string& path, std::string& error);
// Decodes the whole stream and throws the samples away: what checking the
// content does, so a file that would fail half way through playing is found.
bool DecodeOggFully(const std::string& path, std::string& error);

}  // namespace eng
