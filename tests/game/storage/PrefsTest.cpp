#include <gtest/gtest.h>

#include <fstream>

#include "../DataDir.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/storage/Prefs.h"

using namespace game;

TEST(Prefs, FreshInstallReadsZeroAndWritesSurviveARestart) {
    DataDir dir("prefs");
    EXPECT_EQ(Prefs::LEVEL, 0);
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 0);
    EXPECT_EQ(static_cast<float>(Prefs::SAVESENDITIVITY), 0.0f);
    Prefs::LEVEL = 2;
    Prefs::SAVE_LEVEL_GAME = Prefs::SAVE_LEVEL_GAME + 1;
    Prefs::SAVEVOLUMEMUSIC = 1.0f;
    dir.Restart();
    EXPECT_EQ(Prefs::LEVEL, 2);
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 1);
    EXPECT_EQ(static_cast<float>(Prefs::SAVEVOLUMEMUSIC), 1.0f);
}

TEST(Prefs, KeysAreStoredUnderTheirLiterals) {
    DataDir dir("literals");
    Prefs::SAVE_DRONECONTROL = 2;
    Prefs::FB_SHOW_POPUP = 5;
    EXPECT_EQ(Prefs::Store().GetInt("Save_DroneControl"), 2);
    EXPECT_EQ(Prefs::Store().GetInt("SHOW_POPUP_"), 5);
}

TEST(Prefs, ADamagedStoreIsKeptAsideAndTheGameStartsWithDefaults) {
    DataDir dir("damaged");
    Prefs::LEVEL = 3;
    const std::string file = Prefs::Store().path();
    dir.Restart();
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "this is not a database at all, just junk bytes";
    }
    std::filesystem::remove(file + "-wal");
    std::filesystem::remove(file + "-shm");
    eng::Log::Clear();
    EXPECT_EQ(Prefs::LEVEL, 0);
    Prefs::LEVEL = 1;
    EXPECT_EQ(Prefs::LEVEL, 1);
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 1);
    bool logged = false;
    for (const auto& l : eng::Log::Lines()) logged |= l.level == eng::LogLevel::Error;
    EXPECT_TRUE(logged);
}
