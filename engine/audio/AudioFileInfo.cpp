/*
 * Reads rate, channels and duration from sound files. WAV bytes are parsed here: a walk over the
 * chunks gathers the format, the frame count and the data size, and the duration comes from
 * whichever of these suits the encoding. Ogg files go through vorbisfile, held by a small owner
 * that closes them on every way out. DecodeOggFully also decodes the whole stream, which finds
 * damage that opening the file does not show.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstring>

#include <vorbis/vorbisfile.h>

#include <cstdio>

namespace eng {
namespace {

// Built byte by byte from little-endian data, so neither alignment nor the host's byte order
// matters: 44 AC 00 00 gives 44100. The top byte is widened first because shifting it as an int
// could reach the sign bit.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Reads four bytes; the caller makes sure they are there.
bool Is(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

struct WavFormat {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

}  // namespace

std::optional<AudioFileInfo> ParseWavInfo(std::span<const uint8_t> bytes, std::string& error) {
    const size_t size = bytes.size();
    const uint8_t* b = bytes.data();
    if (size < 12 || !Is(b, "RIFF") || !Is(b + 8, "WAVE")) {
        error = "not a WAV file";
        return std::nullopt;
    }
    std::optional<WavFormat> format;
    std::optional<uint32_t> factFrames;
    std::optional<uint64_t> dataBytes;
    size_t pos = 12;
    // Needs a full 8-byte chunk header, and stops at the data chunk, so the format and frame count
    // must come before it.
    while (pos + 8 <= size && !dataBytes) {
        const uint8_t* chunk = b + pos;
        const uint64_t length = U32(chunk + 4);
        const size_t body = pos + 8;
        if (Is(chunk, "fmt ")) {
            if (length < 16 || body + 16 > size) {
                error = "truncated format chunk";
                return std::nullopt;
            }
            const uint8_t* f = b + body;
            // Only the 16 bytes common to all format chunks are read; the step to the next chunk
            // skips any extension.
            format = WavFormat{U16(f), U16(f + 2), U32(f + 4), U32(f + 8), U16(f + 12), U16(f + 14)};
        } else if (Is(chunk, "fact") && length >= 4 && body + 4 <= size) {
            factFrames = U32(b + body);
        } else if (Is(chunk, "data")) {
            // The declared length is cut to the bytes present: 1000 declared with 400 left counts
            // as 400. The loop condition keeps body within size, so the subtraction cannot wrap.
            dataBytes = std::min<uint64_t>(length, size - body);
        }
        // A chunk of 5 bytes takes up 6, so the next header is looked for one byte further on.
        pos = body + length + (length & 1);  // chunks are padded to even sizes
    }
    if (!format) {
        error = "no format chunk";
        return std::nullopt;
    }
    if (!dataBytes) {
        error = "no data chunk";
        return std::nullopt;
    }
    if (format->channels == 0 || format->sampleRate == 0) {
        error = "invalid format (no channels or sample rate)";
        return std::nullopt;
    }
    AudioFileInfo info;
    info.sampleRate = static_cast<int>(format->sampleRate);
    info.channels = format->channels;
    // For these tags blockAlign is taken as the size of one frame; other encodings report 0 bits
    // per sample.
    const bool plain = format->tag == kPcm || format->tag == kFloat || format->tag == kExtensible;
    info.bitsPerSample = plain ? format->bits : 0;
    if (plain && format->blockAlign > 0) {
        // The whole-number division drops a partial frame at the end: 10 bytes with a blockAlign
        // of 4 are 2 frames.
        info.duration = static_cast<double>(*dataBytes / format->blockAlign) / format->sampleRate;
    } else if (factFrames) {
        // Preferred to the byte rate, which is only an average for many compressed encodings.
        info.duration = static_cast<double>(*factFrames) / format->sampleRate;
    } else if (format->byteRate > 0) {
        info.duration = static_cast<double>(*dataBytes) / format->byteRate;
    } else {
        error = "cannot tell the length of this encoding";
        return std::nullopt;
    }
    return info;
}

namespace {

// The same library the playback uses: it survives malformed streams that made
// the other decoder free a bad pointer.
class OggFile {
public:
    bool Open(const std::string& path, std::string& error) {
        const int rc = ov_fopen(path.c_str(), &file_);
        if (rc != 0) {
            error = "not a readable Ogg Vorbis file (" + Why(rc) + ")";
            return false;
        }
        open_ = true;
        return true;
    }
    // open_ is set only after a successful open, so a handle that never opened is not cleared.
    ~OggFile() {
        if (open_) ov_clear(&file_);
    }
    OggVorbis_File* get() { return &file_; }

    static std::string Why(long rc) {
        switch (rc) {
            case OV_EREAD: return "read error";
            case OV_ENOTVORBIS: return "not Vorbis data";
            case OV_EVERSION: return "unsupported Vorbis version";
            case OV_EBADHEADER: return "bad Vorbis header";
            case OV_EFAULT: return "decoder fault";
            case OV_EBADLINK: return "damaged stream";
            case OV_EINVAL: return "invalid stream";
            case OV_HOLE: return "gap in the stream";
            default: return "decoder error " + std::to_string(rc);
        }
    }

private:
    OggVorbis_File file_{};
    bool open_ = false;
};

}  // namespace

std::optional<AudioFileInfo> ReadOggInfo(const std::string& path, std::string& error) {
    OggFile ogg;
    if (!ogg.Open(path, error)) return std::nullopt;
    // Here -1 asks for the current section of the stream, while for ov_time_total below it means
    // the whole file.
    const vorbis_info* vi = ov_info(ogg.get(), -1);
    if (!vi || vi->rate <= 0 || vi->channels <= 0) {
        error = "invalid Ogg Vorbis header";
        return std::nullopt;
    }
    const double seconds = ov_time_total(ogg.get(), -1);
    // Written as a negation so that NaN is refused along with the negative error codes.
    if (!(seconds >= 0.0)) {
        error = "cannot tell the length of this stream";
        return std::nullopt;
    }
    AudioFileInfo info;
    info.sampleRate = static_cast<int>(vi->rate);
    info.channels = vi->channels;
    info.duration = seconds;
    return info;
}

bool DecodeOggFully(const std::string& path, std::string& error) {
    OggFile ogg;
    if (!ogg.Open(path, error)) return false;
    char buffer[8192];
    int section = 0;
    for (;;) {
        // Asks for signed 16-bit little-endian samples and throws them away; only the return value
        // matters, with 0 marking the end.
        const long n = ov_read(ogg.get(), buffer, sizeof buffer, 0, 2, 1, &section);
        if (n == 0) return true;
        // A gap counts as a failure too, although vorbisfile could go on reading after one.
        if (n < 0) {
            error = "the stream does not decode (" + OggFile::Why(n) + ")";
            return false;
        }
    }
}

}  // namespace eng
