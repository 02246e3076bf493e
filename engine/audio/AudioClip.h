#pragma once
// A sound as content: its name, how long it plays and where its samples are.
// The duration is known without a sound device, so headless runs can tell when
// a clip has ended.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace eng {

class AudioClip : public Asset {
public:
    double duration = 0.0;  // seconds
    int sampleRate = 0;
    int channels = 0;
    std::string path;              // the file it came from; empty for clips made in code
    std::vector<int16_t> samples;  // interleaved 16-bit samples, only for clips made in code

    // A clip from a WAV or Ogg Vorbis file; null with `error` set when the file
    // is missing or not a sound this engine can read.
    static std::shared_ptr<AudioClip> FromFile(const std::string& name, const std::string& path, std::string& error);
    static std::shared_ptr<AudioClip> FromSamples(const std::string& name, std::vector<int16_t> samples, int sampleRate,
                                                  int channels);
    // No sample data at all: plays as silence for `seconds` (headless fixtures).
    static std::shared_ptr<AudioClip> Silent(const std::string& name, double seconds);
};

}  // namespace eng
