/*
 * Checks the properties in Prefs and the key-value store beneath them: defaults, stored key names,
 * a damaged database, failed writes, values out of range and the cached look sensitivity. Each
 * test works in its own DataDir, and its Restart stands for a new run of the game, so a value read
 * after it has to come from disk. Some tests change the file between two runs, by overwriting it
 * or through SQLite.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <sqlite3.h>
#include "../../engine/storage/FileSizeLimit.h"
#include "../DataDir.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/storage/FrameSettings.h"
#include "game/storage/Prefs.h"
#include "game/storage/SaveStatus.h"

using namespace game;

TEST(Prefs, FreshInstallReadsZeroAndWritesSurviveARestart) {
    DataDir dir("prefs");
    EXPECT_EQ(Prefs::LEVEL, 0);
    EXPECT_EQ(Prefs::SAVE_LEVEL_GAME, 0);
    EXPECT_EQ(static_cast<float>(Prefs::SAVESENDITIVITY), 0.0f);
    Prefs::LEVEL = 2;
    // Reads and writes through the same property: 0 + 1 is stored, and 1 must come back after the
    // restart.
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
    // The stored key differs from the property's name. Players' files hold the literal, so
    // changing it would make their saved value read as the default.
    EXPECT_EQ(Prefs::Store().GetInt("SHOW_POPUP_"), 5);
}

TEST(Prefs, ADamagedStoreIsKeptAsideAndTheGameStartsWithDefaults) {
    DataDir dir("damaged");
    Prefs::LEVEL = 3;
    // Taken before the restart, while the store is still in use; the bytes are replaced only
    // afterwards.
    const std::string file = Prefs::Store().path();
    dir.Restart();
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << "this is not a database at all, just junk bytes"; }
    // The write-ahead log goes too, or SQLite might bring back pages of the old database and blur
    // the test.
    std::filesystem::remove(file + "-wal");
    std::filesystem::remove(file + "-shm");
    eng::Log::Clear();
    EXPECT_EQ(Prefs::LEVEL, 0);
    Prefs::LEVEL = 1;
    EXPECT_EQ(Prefs::LEVEL, 1);
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) ++aside;
    // Exactly one copy: the later write and reads work on the new store and set nothing more
    // aside.
    EXPECT_EQ(aside, 1);
    bool logged = false;
    for (const auto& l : eng::Log::Lines()) logged |= l.level == eng::LogLevel::Error;
    EXPECT_TRUE(logged);
}

TEST(Prefs, AFailedWriteTakesEffectThisRunAndIsWrittenByTheNextOne) {
    DataDir dir("prefs-full");
    Prefs::LEVEL = 1;
    {
        // Writes to files fail until the end of this block.
        storage_test::FileSizeLimit full(0);
        EXPECT_FALSE(Prefs::SAVE_DROP_HIDE_TUTORIALS.Set(1));
        EXPECT_EQ(Prefs::SAVE_DROP_HIDE_TUTORIALS, 1) << "the tutorial flag must take effect at once";
        EXPECT_TRUE(SaveStatus::ProgressUnsaved());
    }
    // The first write that succeeds also stores the value held back earlier, which clears the
    // unsaved state; the reads after the restart prove that both reached the disk.
    EXPECT_TRUE(Prefs::LEVEL.Set(2));
    EXPECT_FALSE(SaveStatus::ProgressUnsaved());
    dir.Restart();
    EXPECT_EQ(Prefs::SAVE_DROP_HIDE_TUTORIALS, 1);
    EXPECT_EQ(Prefs::LEVEL, 2);
}

TEST(Prefs, StoredFloatsOutsideTheirRangeReadAsTheNearestEndAndAreLogged) {
    DataDir dir("prefs-range");
    Prefs::SAVESENDITIVITY = 0.5f;
    const std::string file = Prefs::Store().path();
    dir.Restart();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Sensitivity already has a row from the write above and is updated, while the two volumes are
    // new rows. As a float 1e300 becomes infinity, so sensitivity reads as its upper end 10 and
    // the sound volume as 1; -3 is raised to 0.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE kv SET v = 1e300 WHERE k = 'Save_Sensitivity';"
                           "INSERT INTO kv VALUES('Save_VolumeMusic', -3.0), ('Save_VolumeSound', 1e300);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    eng::Log::Clear();
    EXPECT_EQ(static_cast<float>(Prefs::SAVESENDITIVITY), 10.0f);
    EXPECT_EQ(static_cast<float>(Prefs::SAVEVOLUMEMUSIC), 0.0f);
    EXPECT_EQ(static_cast<float>(Prefs::SAVEVOLUMESOUND), 1.0f);
    EXPECT_TRUE(eng::Log::Contains("Stored Save_Sensitivity is inf"));
}

// The look reads the sensitivity every frame it turns: from memory while
// nothing is written, and the new value on the first frame after any write
// (the settings slider, a new game's default), a restart or another data folder.
TEST(Prefs, LookSensitivityIsReadOnceAndFollowsEveryChange) {
    DataDir dir("look");
    Prefs::SAVESENDITIVITY = 0.7f;
    EXPECT_FLOAT_EQ(LookSensitivity(), 0.7f);
    // The read above has filled the cache, so a hundred further reads must leave this counter
    // unchanged.
    const unsigned long long accesses = Prefs::Store().accesses();
    for (int frame = 0; frame < 100; ++frame) EXPECT_FLOAT_EQ(LookSensitivity(), 0.7f);
    EXPECT_EQ(Prefs::Store().accesses(), accesses) << "a steady frame reads nothing from the store";

    Prefs::SAVESENDITIVITY = 0.2f;
    EXPECT_FLOAT_EQ(LookSensitivity(), 0.2f);
    Prefs::Store().SetFloat("Save_Sensitivity", 0.9f);  // behind the properties' back, as another run would
    dir.Restart();
    EXPECT_FLOAT_EQ(LookSensitivity(), 0.9f);

    // Opening a second folder while the first is still in scope moves the store there, so the
    // cached 0.9 must not be carried over.
    DataDir other("look-other");
    EXPECT_FLOAT_EQ(LookSensitivity(), 0.0f) << "a fresh profile has its own value";
}
