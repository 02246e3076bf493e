#include <gtest/gtest.h>

#include "../DataDir.h"
#include "engine/content/SceneManager.h"
#include "game/audio/AudioManager.h"
#include "game/storage/PreConsts.h"

using namespace game;

// The shipped sound table: every name the game plays resolves to a clip, and the
// two rows read by position are where the motor and the train expect them.
TEST(AudioContent, ShippedTableHoldsEveryNamedSound) {
    DataDir dir("audio-content");
    AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
    World w;
    ASSERT_TRUE(SceneManager::Of(w).LoadScene("Loading"));
    w.Step(1.0f / 60.0f);
    AudioManager* am = AudioManager::ins;
    ASSERT_NE(am, nullptr);
    ASSERT_GT(am->sounds.size(), 24u);
    EXPECT_EQ(am->sounds[7].name, PreConsts::AUDIO_STEP);
    EXPECT_EQ(am->sounds[24].name, PreConsts::AUDIO_TrainNormalRun);
    for (const Sound& s : am->sounds) {
        ASSERT_TRUE(s.clip) << s.name;
        EXPECT_GT(s.clip->duration, 0.0) << s.name;
    }
    for (const char* n : {"OpenDoor", "MoveEvelator", "CkeckUnlockLockCircle", "NotOpenDoorKey", "WinScreen"}) {
        am->PlayOther(n);
        EXPECT_TRUE(am->CheckIfTheSoundIsOn(n)) << n;
    }
    am->PlayOtherSoundSpeech(PreConsts::AUDIO_map1VoiceC2);
    EXPECT_TRUE(am->audioSourceSpeech[0]->isPlaying());
    // Content leaves every source silent until the game plays it.
    EXPECT_FALSE(am->sourceBackGround->isPlaying());
}
