/*
 * Runs the SDL mixer backend against SDL's dummy driver, which needs no sound hardware but still
 * plays in real time. Clips with samples therefore need real waiting as well as Advance calls,
 * whereas a clip without samples, or a backend without a device, follows the time passed to
 * Advance alone. Both tests also read the log to see which fallback was taken.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Makes a clip with real samples, a 440 Hz sine at about a quarter of full 16-bit volume, so that
// the mixer has something to play. 0.2 s at 22050 Hz is 4410 samples.
std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds) {
    const int rate = 22050;
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / rate));
    }
    return AudioClip::FromSamples(name, std::move(samples), rate, 1);
}

// The dummy driver mixes in real time; wait for the clip with a generous bound.
bool EndsWithin(AudioBackend& backend, VoiceId voice, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // Advance is called on each round because the end of a voice is looked for between calls,
        // with about as much time reported as is then slept.
        backend.Advance(0.01);
        if (!backend.IsPlaying(voice)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

TEST(SdlMixerAudioBackend, FallsBackToTheDummyDriverAndPlaysClipsToTheirEnd) {
    // Must be set before the backend is constructed, since SDL reads the variable when it opens
    // audio. An unknown name makes the first attempt fail and forces the fallback.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::Clear();
    SdlMixerAudioBackend backend;
    ASSERT_TRUE(backend.deviceOpen());
    EXPECT_EQ(backend.driver(), "dummy");
    EXPECT_TRUE(Log::Contains("trying the dummy driver"));

    std::vector<std::string> heard;
    backend.SetListener([&](const AudioEvent& e) { heard.push_back(e.Line()); });
    VoiceId voice = backend.Play(Tone("Click", 0.2), false, 0.5f, false);
    EXPECT_TRUE(backend.IsPlaying(voice));
    backend.Pause(voice);
    // Both the real wait and the reported time are twice the clip's 0.2 s, so a voice that ran on
    // by either clock would have ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    backend.Advance(0.4);
    EXPECT_TRUE(backend.IsPlaying(voice));  // a paused voice has not ended
    backend.Resume(voice);
    EXPECT_TRUE(EndsWithin(backend, voice, 3.0));

    // A clip with no samples keeps time without the device.
    VoiceId quiet = backend.Play(AudioClip::Silent("Nothing", 0.1), false, 1.0f, false);
    EXPECT_TRUE(backend.IsPlaying(quiet));
    // No sleep here: the reported 0.1 s alone brings the clip to its end.
    backend.Advance(0.1);
    EXPECT_FALSE(backend.IsPlaying(quiet));

    EXPECT_EQ(heard, (std::vector<std::string>{"audio play Click", "audio pause Click", "audio resume Click",
                                               "audio end Click", "audio play Nothing", "audio end Nothing"}));
}

TEST(SdlMixerAudioBackend, ASecondBackendRunsSilentAndStillKeepsTime) {
    // Has to stay alive through the test, as it is what keeps the second backend from getting the
    // device.
    SdlMixerAudioBackend first;
    Log::Clear();
    SdlMixerAudioBackend second;
    EXPECT_FALSE(second.deviceOpen());
    EXPECT_TRUE(Log::Contains("no sound device: running silent"));

    VoiceId looping = second.Play(Tone("TrainNormalRun", 0.1), true, 1.0f, false);
    VoiceId once = second.Play(Tone("TrainStart", 0.1), false, 1.0f, false);
    // Five clip lengths in one call: the single play is over, and the loop survives a step longer
    // than its clip.
    second.Advance(0.5);
    EXPECT_TRUE(second.IsPlaying(looping));
    EXPECT_FALSE(second.IsPlaying(once));
    second.Stop(looping);
    EXPECT_FALSE(second.IsPlaying(looping));
}
