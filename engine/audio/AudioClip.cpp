/*
 * Makes clips from a sound file, from samples in memory or from a bare length. The file route
 * picks a reader by extension and keeps only the path and the header's facts, leaving samples
 * empty.
 */
#include "engine/audio/AudioClip.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioFileInfo.h"

namespace eng {
namespace {

// Only s is lowered, so the suffix must be given in lower case; "Door.WAV" then matches ".wav".
bool EndsWith(const std::string& s, const char* suffix) {
    const std::string tail(suffix);
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    }
    return true;
}

// Reads the whole file into memory, because ParseWavInfo works on a span of bytes.
std::optional<AudioFileInfo> ReadWavFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return ParseWavInfo(bytes, error);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& name, const std::string& path, std::string& error) {
    std::optional<AudioFileInfo> info;
    if (EndsWith(path, ".wav")) {
        info = ReadWavFile(path, error);
    } else if (EndsWith(path, ".ogg")) {
        info = ReadOggInfo(path, error);
    } else {
        error = "unsupported sound file type: " + path;
        return nullptr;
    }
    if (!info) {
        // The readers' messages give the reason, so the path is put in front here.
        error = path + ": " + error;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->path = path;
    clip->duration = info->duration;
    clip->sampleRate = info->sampleRate;
    clip->channels = info->channels;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, std::vector<int16_t> samples, int sampleRate,
                                                  int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    // A rate or channel count of 0 or less leaves the duration at 0 and avoids dividing by zero.
    // Otherwise 44100 stereo samples at 22050 Hz are 22050 frames, or 1 second.
    if (sampleRate > 0 && channels > 0) {
        const size_t frames = samples.size() / static_cast<size_t>(channels);  // whole frames only
        clip->duration = static_cast<double>(frames) / sampleRate;
    }
    clip->samples = std::move(samples);
    return clip;
}

// Sample rate and channels stay 0 here, so code that uses them must allow for that.
std::shared_ptr<AudioClip> AudioClip::Silent(const std::string& name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->duration = seconds;
    return clip;
}

}  // namespace eng
