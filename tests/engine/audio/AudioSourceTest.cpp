/*
 * Drives AudioSource components through a whole World whose AudioSystem runs on the silent
 * backend, so no sound device is needed and time moves just when a test steps it. Game code's view
 * (isPlaying, isPaused) is checked on the component, and what reached the backend is read from its
 * event record. The last test goes through the content files instead, from a template on disk to a
 * playing source.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

struct Scene {
    World world;
    // Dereferences silent() directly, so it relies on the world's audio system running on the
    // silent backend.
    SilentAudioBackend& backend() { return *world.System<AudioSystem>().silent(); }

    // Puts each source on its own object and names the clip after it, so the recorded lines tell
    // the sources apart. Nothing sounds until the test calls Play.
    AudioSource* Source(const std::string& name, double clipSeconds, bool loop = false) {
        GameObject* go = world.CreateGameObject(name);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = AudioClip::Silent(name, clipSeconds);
        s->loop = loop;
        return s;
    }
    void Frames(double seconds) {
        // Steps of 0.05 s. The 1e-9 keeps a rounding error in t from adding a frame: 0.15 gives 3
        // steps, not 4.
        for (double t = 0; t + 1e-9 < seconds; t += 0.05) world.Step(0.05f);
    }
    std::vector<std::string> Record() {
        std::vector<std::string> out;
        for (const AudioEvent& e : backend().events()) out.push_back(e.Line());
        return out;
    }
};

}  // namespace

TEST(AudioSource, PlaysInRealTimeUntilTheClipEndsWhateverTheTimeScale) {
    Scene s;
    AudioSource* door = s.Source("OpenDoor", 1.0);
    AudioSource* wind = s.Source("WindBlow", 1.0, true);
    s.world.clock().timeScale = 0.0f;  // a popup is up: game time stands still, sound does not
    door->Play();
    wind->Play();
    s.Frames(0.9);
    EXPECT_TRUE(door->isPlaying());
    // 0.9 + 0.15 = 1.05 s, just past the 1-second clip. The looping source passes its end at the
    // same moment and carries on.
    s.Frames(0.15);
    EXPECT_FALSE(door->isPlaying());
    EXPECT_TRUE(wind->isPlaying());

    // Playing again starts over: the running sound is cut, not layered.
    wind->Play();
    // "end" means a clip ran out, "stop" that it was cut. Wrapping round in a loop records
    // nothing.
    EXPECT_EQ(s.Record(), (std::vector<std::string>{"audio play OpenDoor", "audio play WindBlow", "audio end OpenDoor",
                                                    "audio stop WindBlow", "audio play WindBlow"}));
    // Fields changed by game code reach the playing voice.
    const VoiceId windVoice = s.backend().events().back().voice;
    wind->mute = true;
    wind->volume = 0.25f;
    // One frame has to pass, because the fields are plain values that are carried to the voice
    // during the step.
    s.Frames(0.05);
    EXPECT_TRUE(s.backend().IsMuted(windVoice));
    EXPECT_FLOAT_EQ(s.backend().VolumeOf(windVoice), 0.25f);
    EXPECT_TRUE(wind->isPlaying());
}

TEST(AudioSource, PausedCountsAsPlayingAndDisablingSilences) {
    Scene s;
    AudioSource* step = s.Source("Step", 0.5);
    step->Play();
    s.Frames(0.2);
    step->Pause();
    s.Frames(2.0);
    EXPECT_TRUE(step->isPlaying());
    EXPECT_TRUE(step->isPaused());
    step->UnPause();
    // Time spent paused does not count: 0.2 + 0.2 = 0.4 s of the 0.5 have played here, and the
    // next 0.15 s go past the end.
    s.Frames(0.2);
    EXPECT_TRUE(step->isPlaying());
    s.Frames(0.15);
    EXPECT_FALSE(step->isPlaying());

    step->Play();
    step->SetEnabled(false);
    EXPECT_FALSE(step->isPlaying());
    Log::Clear();
    step->Play();  // a disabled source stays silent
    EXPECT_FALSE(step->isPlaying());
    EXPECT_TRUE(Log::Contains("cannot play while disabled"));

    step->SetEnabled(true);  // enabling with play-on-awake starts the clip again
    EXPECT_TRUE(step->isPlaying());
    step->gameObject()->SetActive(false);
    EXPECT_FALSE(step->isPlaying());
    // Changed while the object is inactive, so that activating it again finds nothing to start.
    step->playOnAwake = false;
    step->gameObject()->SetActive(true);
    EXPECT_FALSE(step->isPlaying());
}

TEST(AudioSource, ResumeAllRestartsOnlyWhatPauseAllPaused) {
    Scene s;
    AudioSource* music = s.Source("BackGroundIngame", 1.0, true);
    AudioSource* shortFx = s.Source("Jump", 0.1);
    AudioSource* heldByGame = s.Source("DragDrawer", 1.0);
    music->Play();
    shortFx->Play();
    heldByGame->Play();
    // Long enough for the 0.1 s jump to finish, while the other two are still running.
    s.Frames(0.2);
    heldByGame->Pause();

    AudioSystem& audio = s.world.System<AudioSystem>();
    audio.PauseAll();
    EXPECT_TRUE(music->isPaused());
    // Without the pause this second would have carried the music round its loop; the held sound
    // stays where the game left it.
    s.Frames(1.0);
    audio.ResumeAll();
    EXPECT_FALSE(music->isPaused());
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(shortFx->isPlaying());   // had ended before the pause
    EXPECT_TRUE(heldByGame->isPaused());  // the game paused it; the game resumes it
}

TEST(AudioSource, LoadsFromContentWithItsClipByName) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("audio-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "audio");
    std::filesystem::create_directories(root / "templates");
    std::filesystem::copy_file(AUDIO_FIXTURE_DIR "/tone-half-second.ogg", root / "audio" / "Click.ogg",
                               std::filesystem::copy_options::overwrite_existing);
    // The temporary stream is closed at the end of this statement, so the template is complete on
    // disk before it is loaded.
    std::ofstream(root / "templates" / "Speaker.json") << R"({"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "Click", "volume": 0.6, "loop": false, "mute": true,
         "playOnAwake": true, "pitch": 1.2}]})";
    AssetDatabase::Get().SetRoot(root.string());

    Scene s;
    // Instantiate is given no world, so the scene's world has to be the current one first.
    s.world.MakeCurrent();
    GameObject* speaker = Instantiate(AssetDatabase::Get().Load<Template>("Speaker"));
    ASSERT_TRUE(speaker);
    AudioSource* source = speaker->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    ASSERT_TRUE(source->clip);
    EXPECT_NEAR(source->clip->duration, 0.5, 1e-3);
    EXPECT_FLOAT_EQ(source->volume, 0.6f);
    EXPECT_FLOAT_EQ(source->pitch, 1.2f);
    EXPECT_TRUE(source->mute);
    EXPECT_TRUE(source->isPlaying());  // played on awake, muted
    // Outlasts the half-second clip whether or not the pitch shortens it (0.5 / 1.2 is about 0.42
    // s).
    s.Frames(0.55);
    EXPECT_FALSE(source->isPlaying());
    std::filesystem::remove_all(root);
}
