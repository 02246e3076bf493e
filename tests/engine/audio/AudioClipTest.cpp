/*
 * Checks how sound files are measured and looked up. Small helpers assemble WAV files byte by byte
 * in memory, so each case controls its header and data exactly. The parser tests hand those bytes
 * straight to ParseWavInfo, while the library tests first write or copy files into a fresh
 * temporary directory and then ask AudioClipLibrary for them by name. Ogg input comes from files
 * on disk, since nothing here encodes it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

struct Chunk {
    // Written as is, with no padding, so it must be exactly four characters; hence the trailing
    // space in "fmt ".
    std::string id;
    std::vector<uint8_t> body;
    int64_t claimedSize = -1;  // what the header says, when it lies
};

// Appends the low bytes of v, least significant first, as RIFF numbers are stored: 44100 (0xAC44)
// in 2 bytes becomes 44 AC. At most 4 bytes make sense for a 32-bit value.
void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

// Builds the 16-byte body of a format chunk. The derived fields follow from the arguments: 2
// channels of 16 bits give a block of 4 bytes, and at 44100 Hz 176400 bytes per second.
std::vector<uint8_t> Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    std::vector<uint8_t> f;
    const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    Put(f, tag, 2);
    Put(f, channels, 2);
    Put(f, rate, 4);
    Put(f, rate * block, 4);
    Put(f, block, 2);
    Put(f, bits, 2);
    return f;
}

std::vector<uint8_t> Riff(const std::vector<Chunk>& chunks) {
    std::vector<uint8_t> body{'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        body.insert(body.end(), c.id.begin(), c.id.end());
        // Any claimedSize of zero or more replaces the true size in the header, but the body
        // written below keeps its real length; that mismatch is how a lying header is made.
        Put(body, static_cast<uint32_t>(c.claimedSize >= 0 ? c.claimedSize : static_cast<int64_t>(c.body.size())), 4);
        body.insert(body.end(), c.body.begin(), c.body.end());
        // RIFF chunks start on even offsets. The pad byte is not counted in the chunk's size, so a
        // 7-byte body is stored as 8 bytes with a size of 7.
        if (c.body.size() % 2) body.push_back(0);
    }
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    // The outer size covers the "WAVE" mark and all chunks, but not the 8 bytes of "RIFF" and the
    // size itself.
    Put(out, static_cast<uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> Zeros(size_t n) { return std::vector<uint8_t>(n, 0); }

std::string TempDirectory() {
    // mkdtemp replaces the X's in place, so it needs a writable buffer and the six X's at the very
    // end. The returned pointer is into that buffer and is copied into the result before the
    // buffer goes away.
    std::string pattern = (std::filesystem::temp_directory_path() / "audio-test-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string FixtureDir() { return AUDIO_FIXTURE_DIR; }

}  // namespace

TEST(WavInfo, LengthComesFromTheFormatAndDataChunks) {
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        int rate, channels, bits;
        double seconds;
    };
    // Seconds are data bytes / (rate * channels * bits / 8). For the LIST case that is 11025 /
    // 22050 = 0.5, and for the oversized claim 200 / 2000 = 0.1, taken from the bytes present.
    const std::vector<Case> cases = {
        {"16-bit stereo", Riff({{"fmt ", Fmt(1, 2, 44100, 16)}, {"data", Zeros(44100 * 4)}}), 44100, 2, 16, 1.0},
        // A metadata chunk of odd size (padded) before the data.
        {"8-bit mono after a LIST chunk",
         Riff({{"fmt ", Fmt(1, 1, 22050, 8)}, {"LIST", Zeros(7)}, {"data", Zeros(11025)}}), 22050, 1, 8, 0.5},
        {"32-bit float", Riff({{"fmt ", Fmt(3, 1, 8000, 32)}, {"data", Zeros(8000 * 4 / 4)}}), 8000, 1, 32, 0.25},
        // A recorder that died before fixing the header: count what is there.
        {"data larger than the file", Riff({{"fmt ", Fmt(1, 1, 1000, 16)}, {"data", Zeros(200), 0x7fffffff}}), 1000, 1,
         16, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        std::optional<AudioFileInfo> info = ParseWavInfo(c.file, error);
        ASSERT_TRUE(info.has_value()) << error;
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->bitsPerSample, c.bits);
        EXPECT_NEAR(info->duration, c.seconds, 1e-9);
    }
}

TEST(WavInfo, FilesThatAreNotUsableWavSayWhy) {
    // Ten bytes are fewer than the 16 that Fmt() writes, so the chunk is found but cannot hold all
    // its fields.
    std::vector<uint8_t> shortFmt = Riff({{"fmt ", Zeros(10)}, {"data", Zeros(8)}});
    struct Case {
        std::vector<uint8_t> file;
        const char* reason;
    };
    // Each reason is matched as a part of the message, so the rest of the wording may change. Zero
    // channels would mean zero bytes per second, from which no length can be worked out.
    const std::vector<Case> cases = {
        {{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a WAV"},
        {Riff({{"fmt ", Fmt(1, 1, 8000, 16)}}), "no data"},
        {Riff({{"data", Zeros(8)}}), "no format"},
        {shortFmt, "truncated format"},
        {Riff({{"fmt ", Fmt(1, 0, 8000, 16)}, {"data", Zeros(8)}}), "invalid format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string error;
        EXPECT_FALSE(ParseWavInfo(c.file, error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioClipLibrary, FindsClipsByNameAndLoadsEachOnce) {
    const std::string dir = TempDirectory();
    // 48000 bytes at 16000 bytes per second make the 3 seconds expected below.
    WriteFile(dir + "/OpenDoor.wav", Riff({{"fmt ", Fmt(1, 1, 8000, 16)}, {"data", Zeros(8000 * 2 * 3)}}));
    std::filesystem::copy_file(FixtureDir() + "/tone-half-second.ogg", dir + "/Step.ogg");
    WriteFile(dir + "/Broken.wav", {'n', 'o', 'p', 'e'});

    AudioClipLibrary library(dir);
    std::shared_ptr<AudioClip> door = library.Get("OpenDoor");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->name, "OpenDoor");
    EXPECT_NEAR(door->duration, 3.0, 1e-9);
    // Compares pointers, not contents: the second request must return the same clip object.
    EXPECT_EQ(library.Get("OpenDoor"), door);
    EXPECT_TRUE(library.Get("OpenDoor.wav"));

    std::shared_ptr<AudioClip> step = library.Get("Step");
    ASSERT_TRUE(step);
    EXPECT_NEAR(step->duration, 0.5, 1e-3);
    EXPECT_EQ(step->sampleRate, 8000);

    // Emptied here so that the count below covers just the lookups that follow.
    Log::Clear();
    EXPECT_FALSE(library.Get("Missing"));
    EXPECT_FALSE(library.Get("Missing"));
    EXPECT_FALSE(library.Get("Broken"));
    // Two failed lookups, one message: a miss is remembered, so a sound requested repeatedly does
    // not flood the log.
    EXPECT_EQ(Log::Count("Missing"), 1u);
    EXPECT_TRUE(Log::Contains("Broken.wav"));

    // The remembered miss must not hide a clip that is added later under the same name.
    library.Add(AudioClip::Silent("Missing", 2.0));
    ASSERT_TRUE(library.Get("Missing"));
    EXPECT_EQ(library.Get("Missing")->duration, 2.0);
    std::filesystem::remove_all(dir);
}

// Malformed Ogg files on which another decoder freed a bad pointer or leaked:
// reading and decoding them is a plain error naming the file.
TEST(OggInfo, MalformedStreamsAreErrorsAndTheCheckNamesThem) {
    const std::string dir = TempDirectory();
    for (const char* name : {"ogg-bad-free.ogg", "ogg-leak.ogg"})
        std::filesystem::copy_file(std::string(GAME_SOURCE_DIR "/tests/data/bad-inputs/") + name,
                                   std::filesystem::path(dir) / name);
    for (const char* name : {"ogg-bad-free", "ogg-leak"}) {
        std::string error;
        const std::string path = dir + "/" + name + ".ogg";
        auto info = ReadOggInfo(path, error);
        // The damage may show while reading the info or not until the samples are decoded. Either
        // step may be the one that fails, but one of them must, and it must leave a message.
        if (info) {
            EXPECT_FALSE(DecodeOggFully(path, error)) << name;
        }
        EXPECT_FALSE(error.empty()) << name;
    }
    const std::vector<std::string> errors = AudioClipLibrary::CheckAll(dir);
    // One error per bad file, in name order, which the two index checks below rely on.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("ogg-bad-free.ogg: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("ogg-leak.ogg: "), std::string::npos) << errors[1];
    // The shipped sounds pass the same check.
    EXPECT_EQ(AudioClipLibrary::CheckAll(GAME_SOURCE_DIR "/content/audio"), std::vector<std::string>{});
    std::filesystem::remove_all(dir);
}
