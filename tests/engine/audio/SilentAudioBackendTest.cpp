/*
 * Tests the backend that plays nothing but keeps the books: voices advance with the time handed to
 * Advance, end with their clips, and leave events in a record. No World or AudioSource is
 * involved; each test calls the backend directly and moves its clock with Frames. Expected
 * histories are compared as text lines, in the order in which things happened.
 */
#include <gtest/gtest.h>

#include "engine/audio/SilentAudioBackend.h"

using namespace eng;

namespace {

std::vector<std::string> Lines(const std::vector<AudioEvent>& events) {
    std::vector<std::string> out;
    for (const AudioEvent& e : events) out.push_back(e.Line());
    return out;
}

void Frames(AudioBackend& backend, double seconds, double step = 1.0 / 60.0) {
    // The 1e-9 absorbs rounding in the summed t, so 59/60 s gives 59 frames and 1/60 s exactly
    // one.
    for (double t = 0; t + 1e-9 < seconds; t += step) backend.Advance(step);
}

}  // namespace

TEST(SilentAudioBackend, AVoiceEndsWithItsClipUnlessItLoops) {
    SilentAudioBackend backend;
    auto clip = AudioClip::Silent("OpenDoor", 1.0);
    VoiceId once = backend.Play(clip, false, 1.0f, false);
    VoiceId looping = backend.Play(clip, true, 1.0f, false);
    VoiceId muted = backend.Play(clip, false, 1.0f, true);

    Frames(backend, 59.0 / 60.0);
    EXPECT_TRUE(backend.IsPlaying(once));
    EXPECT_TRUE(backend.IsPlaying(muted));
    // The backend must therefore accept a position a rounding error short of the length as the
    // end; otherwise the voice would last one frame more.
    Frames(backend, 1.0 / 60.0);  // sixty frames of 1/60 s add up to just under one second
    EXPECT_FALSE(backend.IsPlaying(once));
    EXPECT_FALSE(backend.IsPlaying(muted));  // muted voices keep time like audible ones
    EXPECT_TRUE(backend.IsPlaying(looping));

    Frames(backend, 5.0);
    EXPECT_TRUE(backend.IsPlaying(looping));
    // Clearing the flag lets the current round finish. One more clip length is enough for that,
    // wherever in the loop the voice stood.
    backend.SetLoop(looping, false);
    Frames(backend, 1.0);
    EXPECT_FALSE(backend.IsPlaying(looping));
    EXPECT_EQ(backend.liveVoices(), 0u);
    // A null clip is allowed: it starts no voice and returns kNoVoice.
    EXPECT_EQ(backend.Play(nullptr, false, 1.0f, false), kNoVoice);
}

TEST(SilentAudioBackend, PausedVoicesCountAsPlayingAndResumeOnlyWhatWasPaused) {
    SilentAudioBackend backend;
    VoiceId step = backend.Play(AudioClip::Silent("Step", 0.5), false, 1.0f, false);
    VoiceId jump = backend.Play(AudioClip::Silent("Jump", 0.2), false, 1.0f, false);
    Frames(backend, 0.3);
    EXPECT_FALSE(backend.IsPlaying(jump));

    backend.Pause(step);
    backend.Pause(jump);  // already over: nothing to pause
    Frames(backend, 10.0);
    EXPECT_TRUE(backend.IsPlaying(step));
    EXPECT_TRUE(backend.IsPaused(step));
    // The position is still the 0.3 s reached before the pause, although 10 s have passed since.
    EXPECT_NEAR(backend.PositionOf(step), 0.3, 1e-6);

    backend.Resume(step);
    backend.Resume(jump);  // ended before the pause: stays silent
    backend.Resume(step);  // not paused any more: no second resume
    EXPECT_FALSE(backend.IsPlaying(jump));
    // 0.3 + 0.15 = 0.45 s is short of the 0.5 s clip; the next 0.1 s takes it over.
    Frames(backend, 0.15);
    EXPECT_TRUE(backend.IsPlaying(step));
    Frames(backend, 0.1);
    EXPECT_FALSE(backend.IsPlaying(step));

    // Calls that changed nothing leave no trace: there is no pause or resume for Jump, and one
    // resume for Step despite the two calls.
    EXPECT_EQ(Lines(backend.events()),
              (std::vector<std::string>{"audio play Step", "audio play Jump", "audio end Jump", "audio pause Step",
                                        "audio resume Step", "audio end Step"}));
}

TEST(SilentAudioBackend, TheListenerHearsWhatIsRecordedWithVoiceAndTime) {
    SilentAudioBackend backend;
    std::vector<AudioEvent> heard;
    backend.SetListener([&](const AudioEvent& e) { heard.push_back(e); });
    auto clip = AudioClip::Silent("WindBlow", 4.0);
    VoiceId first = backend.Play(clip, true, 0.7f, false);
    // Two steps of 0.25 s, which binary fractions hold exactly, so the event time can be compared
    // with 0.5 without a wider tolerance.
    Frames(backend, 0.5, 0.25);
    backend.SetVolume(first, 0.2f);
    backend.SetMuted(first, true);
    EXPECT_FLOAT_EQ(backend.VolumeOf(first), 0.2f);
    EXPECT_TRUE(backend.IsMuted(first));
    backend.Stop(first);
    backend.Stop(first);  // a stopped voice is gone; stopping again records nothing

    // Just the play and the stop: changing volume or mute alters the voice but is not an event.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(heard[1].clip, "WindBlow");
    EXPECT_EQ(heard[1].voice, first);
    EXPECT_DOUBLE_EQ(heard[1].time, 0.5);
    EXPECT_EQ(Lines(heard), Lines(backend.events()));
}
