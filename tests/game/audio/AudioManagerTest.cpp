/*
 * Drives an AudioManager through silent clips of known length and checks which of its sources
 * play, pause or are muted. Rig wires the manager's tables by hand, then finishes its construction
 * and steps one frame, so the manager starts up with everything in place. Time passes only through
 * Frames, at 0.1 s a step, which makes the end of a clip a matter of counting frames. Stored
 * settings have to be written after the Rig exists and before Build.
 */
#include <gtest/gtest.h>

#include "../DataDir.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/audio/AudioManager.h"
#include "game/storage/Prefs.h"

using namespace game;

namespace {

// A manager with a small effects table, a voice table, two beds and a click.
struct Rig {
    // Declared before the world, so the data directory is in place first and is removed only after
    // the world has been destroyed.
    DataDir dir{"audio"};
    World w;
    AudioManager* am = nullptr;
    AudioSource* bed = nullptr;
    AudioSource* ingame = nullptr;
    AudioSource* click = nullptr;

    AudioSource* Source(GameObject* go) { return go->AddComponent<AudioSource>(); }
    Sound Entry(const char* name, double seconds, bool loop = false) {
        Sound s;
        s.name = name;
        s.clip = AudioClip::Silent(name, seconds);
        s.loop = loop;
        // Not a full volume, so a test can see that the entry's value reaches its source.
        s.volume = 0.8f;
        return s;
    }
    // Kept apart from the constructor so that a test can store settings in the fresh directory
    // before the manager starts.
    void Build() {
        GameObject* go = w.CreateUnconstructed("Audio", nullptr);
        am = go->AddComponent<AudioManager>();
        for (const char* n : {"OpenDoor", "Step", "WindBlow", "OpenDoor"}) {
            // Entry k of the table belongs to source k, so both lists must grow together. Only
            // WindBlow loops.
            am->sounds.push_back(Entry(n, 1.0, std::string(n) == "WindBlow"));
            am->audioSourceOncePlay.push_back(Source(go));
        }
        for (const char* n : {"map1VoiceC2", "map1VoiceC3"}) {
            am->soundsSpeech.push_back(Entry(n, 3.0));
            am->audioSourceSpeech.push_back(Source(go));
        }
        bed = Source(go);
        bed->clip = AudioClip::Silent("BackGround", 20.0);
        ingame = Source(go);
        ingame->clip = AudioClip::Silent("BackGroundIngame", 20.0);
        click = Source(go);
        click->clip = AudioClip::Silent("Click", 0.1);
        am->sourceBackGround = bed;
        am->sourceBackGroundIngame = ingame;
        am->sourceClick = click;
        // The music setting mutes these two sources and the sound setting the effects below;
        // voices and the click are in neither list.
        am->settingsMusic = {bed, ingame};
        for (auto& s : am->audioSourceOncePlay) am->settingsSound.push_back(s);
        // Must come after all the wiring: the object was created unconstructed so that the manager
        // does not start with empty tables.
        w.FinishConstruction(go);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.Step(0.1f);
    }
    AudioSource* Effect(int k) { return am->audioSourceOncePlay[static_cast<size_t>(k)].get(); }
};

}  // namespace

TEST(AudioManager, NamedEffectsPlayOnTheirOwnSourceAndEnd) {
    Rig r;
    r.Build();
    r.am->PlayOther("OpenDoor");
    EXPECT_TRUE(r.Effect(0)->isPlaying());
    EXPECT_FALSE(r.Effect(3)->isPlaying());  // a repeated name uses its first entry
    EXPECT_FLOAT_EQ(r.Effect(0)->volume, 0.8f);
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("OpenDoor"));
    // 12 frames are 1.2 s, just past the end of the 1 s clip.
    r.Frames(12);
    EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("OpenDoor"));
    EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("NoSuchSound"));
    r.am->PlayOther("NoSuchSound");  // ignored

    r.am->PlayOther("WindBlow");  // looping: runs until stopped
    // 3 s is three times the clip's length, so only a loop can still be playing.
    r.Frames(30);
    EXPECT_TRUE(r.am->CheckIfTheSoundIsOn("WindBlow"));
    r.am->StopOther("WindBlow");
    EXPECT_FALSE(r.am->CheckIfTheSoundIsOn("WindBlow"));
}

TEST(AudioManager, StopAllSoundLeavesVoicesMusicAndClick) {
    Rig r;
    r.Build();
    r.am->PlayOther("Step");
    r.am->PlayOtherSoundSpeech("map1VoiceC2");
    r.am->PlayBackGround();
    r.am->Click();
    r.am->StopAllSound();
    EXPECT_FALSE(r.Effect(1)->isPlaying());
    EXPECT_TRUE(r.am->audioSourceSpeech[0]->isPlaying());
    EXPECT_TRUE(r.bed->isPlaying());
    EXPECT_TRUE(r.click->isPlaying());
}

TEST(AudioManager, AVoiceLineCutsThePreviousOneEvenWhenUnknown) {
    Rig r;
    r.Build();
    r.am->PlayOtherSoundSpeech("map1VoiceC2");
    r.am->PlayOtherSoundSpeech("map1VoiceC3");
    EXPECT_FALSE(r.am->audioSourceSpeech[0]->isPlaying());
    EXPECT_TRUE(r.am->audioSourceSpeech[1]->isPlaying());
    // A name missing from the table starts nothing, yet the running line is stopped first.
    r.am->PlayOtherSoundSpeech("unknown line");
    EXPECT_FALSE(r.am->audioSourceSpeech[1]->isPlaying());
}

TEST(AudioManager, PauseAndResumeLeaveFinishedSoundsSilent) {
    Rig r;
    r.Build();
    r.am->PlayOther("OpenDoor");
    r.am->PlayOther("WindBlow");
    r.am->PlayBackGroundIngame();
    r.Frames(12);  // OpenDoor has ended
    r.am->PauseSound();
    EXPECT_TRUE(r.Effect(2)->isPaused());
    EXPECT_TRUE(r.ingame->isPaused());
    r.Frames(5);
    // Resuming must wake only what was paused: OpenDoor ended before the pause and must not start
    // again.
    r.am->ContinueSound();
    EXPECT_FALSE(r.Effect(0)->isPlaying());
    EXPECT_TRUE(r.Effect(2)->isPlaying());
    EXPECT_FALSE(r.Effect(2)->isPaused());
    EXPECT_TRUE(r.ingame->isPlaying());
}

TEST(AudioManager, StoredMuteSettingsApplyAtStartOnlyForExactlyOne) {
    struct Case {
        float music, sound;
        bool musicMuted, soundMuted;
    };
    // Music at 1 mutes the bed and leaves the effects alone, sound at 1 does the reverse, and
    // neither 0.5 nor 0 mutes anything.
    for (const Case c :
         {Case{1.0f, 0.0f, true, false}, Case{0.5f, 1.0f, false, true}, Case{0.0f, 0.0f, false, false}}) {
        Rig r;
        // The Rig has just pointed the store at an empty directory; a value written earlier would
        // land elsewhere, and one written after Build would miss the manager's start.
        Prefs::SAVEVOLUMEMUSIC = c.music;
        Prefs::SAVEVOLUMESOUND = c.sound;
        r.Build();
        EXPECT_EQ(r.bed->mute, c.musicMuted);
        EXPECT_EQ(r.Effect(0)->mute, c.soundMuted);
        // Entry leaves the number alone; after the start each entry checked here holds its index
        // in the table.
        EXPECT_EQ(r.am->sounds[3].number, 3);
    }
}

TEST(AudioManager, ASecondManagerRemovesItselfAndTheFirstSurvivesASceneChange) {
    Rig r;
    r.Build();
    GameObject* second = r.w.CreateGameObject("Audio2");
    second->AddComponent<AudioManager>();
    // The handle turns false once the object is destroyed, whereas the raw pointer must not be
    // used after the next frame.
    Ref<GameObject> handle(second);
    r.Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(AudioManager::ins, r.am);
    EXPECT_TRUE(r.am->gameObject()->dontDestroyOnLoad());
}
