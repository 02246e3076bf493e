/*
 * Checks the list files for unlocked chapters and started levels, first through SaveSystem and
 * then through GameManager, which adds defaults and keeps failed writes in memory. A save carries
 * one new entry, which is merged into the list already on disk. Files that cannot be read are
 * renamed and the list starts over; a list that cannot be written is held until a later save
 * succeeds.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../../engine/storage/FileSizeLimit.h"
#include "../DataDir.h"
#include "engine/core/Log.h"
#include "game/flow/GameManager.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Save.h"
#include "game/storage/SaveStatus.h"

using namespace game;

namespace {
// An unreadable file and a file without this list both give an empty vector, which a saved list
// never is, as it begins with 0.
std::vector<int> Chapters() {
    auto s = SaveSystem::LoadData(PreConsts::Path_SAVE_MAP());
    return s && s->mapActive ? *s->mapActive : std::vector<int>{};
}
void Unlock(int id) { SaveSystem::SaveData(Save(SaveType::MAP, id), PreConsts::Path_SAVE_MAP()); }
}  // namespace

TEST(Save, ChapterListStartsAtZeroAndNeverRepeats) {
    DataDir dir("chapters");
    Unlock(2);
    // The first save creates the list with its default entry 0 and then appends 2.
    EXPECT_EQ(Chapters(), (std::vector<int>{0, 2}));
    Unlock(1);
    Unlock(2);
    // The repeated 2 adds nothing, and 1 stays behind it: the order is that of unlocking, not of
    // the numbers.
    EXPECT_EQ(Chapters(), (std::vector<int>{0, 2, 1}));
}

TEST(Save, StartedLevelListKeepsItsOrder) {
    DataDir dir("levels");
    const std::string path = PreConsts::Path_SAVE_FB_LEVEL_START_MAP();
    SaveSystem::SaveData(Save(SaveType::FBLEVELSTARTMAP, std::string("START_LEVEL_001")), path);
    SaveSystem::SaveData(Save(SaveType::FBLEVELSTARTMAP, std::string("START_LEVEL_002")), path);
    auto s = SaveSystem::LoadData(path);
    ASSERT_TRUE(s && s->fbLevelStartMap);
    EXPECT_EQ(*s->fbLevelStartMap, (std::vector<std::string>{"", "START_LEVEL_001", "START_LEVEL_002"}));
    EXPECT_FALSE(s->mapActive);  // the other list is none
}

TEST(Save, MissingFileIsLoggedAsQuoted) {
    DataDir dir("missing");
    eng::Log::Clear();
    EXPECT_FALSE(SaveSystem::LoadData(PreConsts::Path_SAVE_MAP()));
    EXPECT_TRUE(eng::Log::Contains("Save file not found in" + PreConsts::Path_SAVE_MAP()));
}

TEST(Save, TruncatedOrForeignFilesReadAsMissing) {
    DataDir dir("bad");
    Unlock(3);
    const std::string path = PreConsts::Path_SAVE_MAP();
    const auto size = std::filesystem::file_size(path);
    // Half a file still exists and opens, so the loader has to notice the damage from its
    // contents.
    std::filesystem::resize_file(path, size / 2);
    eng::Log::Clear();
    EXPECT_FALSE(SaveSystem::LoadData(path));
    EXPECT_TRUE(eng::Log::Contains("Kept the unreadable save file as"));
    { std::ofstream(path, std::ios::trunc) << "{\"mapActive\": [0, 1]}"; }
    // Text in another format must be refused even though it names the right list.
    EXPECT_FALSE(SaveSystem::LoadData(path));
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path))
        aside += e.path().filename().string().rfind("mapActive.vyr.damaged-", 0) == 0;
    EXPECT_GE(aside, 1);
    // An unreadable list starts again from its default entry.
    Unlock(1);
    // Chapter 3 from the damaged file is gone, and the new list holds the default and the new
    // entry only.
    EXPECT_EQ(Chapters(), (std::vector<int>{0, 1}));
}

namespace {
// Searching backwards from position 0 can match only at the start of the name, so this counts
// names that begin with the file name and the damage mark. Each match adds 1.
size_t AsideCount(const std::filesystem::path& dir, const std::string& file) {
    size_t n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().rfind(file + ".damaged-", 0) == 0;
    return n;
}
}  // namespace

TEST(Save, ListFilesNestedFarTooDeepAreSetAsideAndTheDefaultsUsed) {
    DataDir dir("deep");
    // A hundred thousand nested arrays: it overflowed the stack at every start.
    std::string deep(100000, '\x81');
    deep.push_back('\0');
    GameManager gm;
    for (const std::string& path : {PreConsts::Path_SAVE_MAP(), PreConsts::Path_SAVE_FB_LEVEL_START_MAP()}) {
        { std::ofstream(path, std::ios::binary) << deep; }
    }
    eng::Log::Clear();
    // The caller gets the default list and no error, so a start with a bad file looks like a first
    // start.
    EXPECT_EQ(gm.LoadMap(), (std::vector<int>{0}));
    EXPECT_EQ(gm.LoadFbLevelStartMap(), (std::vector<std::string>{""}));
    EXPECT_TRUE(eng::Log::Contains("nested deeper than"));
    EXPECT_EQ(AsideCount(dir.path, "mapActive.vyr"), 1u);
    EXPECT_EQ(AsideCount(dir.path, "fbLevelStartMap.vyr"), 1u);
    // With the bad file out of the way, saving works again and builds on the default entry.
    EXPECT_TRUE(gm.SaveMap(1));
    EXPECT_EQ(gm.LoadMap(), (std::vector<int>{0, 1}));
}

TEST(Save, AFailedListWriteIsHeldForThisRunRetriedAndReported) {
    DataDir dir("full");
    GameManager gm;
    ASSERT_TRUE(gm.SaveMap(1));
    Prefs::LEVEL = 0;  // the key store is open before the disk fills
    const auto before = std::filesystem::file_size(PreConsts::Path_SAVE_MAP());
    eng::Log::Clear();
    {
        storage_test::FileSizeLimit full(0);
        // False means not on disk, but the entry counts for the rest of this run, as the loads
        // below show.
        EXPECT_FALSE(gm.SaveMap(2));
        EXPECT_FALSE(gm.SaveFbLevelStartMap("START_LEVEL_002"));
        // The chapter card and the stage-start check see what this run did.
        EXPECT_EQ(gm.LoadMap(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(gm.LoadFbLevelStartMap(), (std::vector<std::string>{"", "START_LEVEL_002"}));
        EXPECT_TRUE(SaveStatus::ProgressUnsaved());
    }
    // Two saves failed but the message appears once, so repeated failures do not fill the log.
    EXPECT_EQ(eng::Log::Count("Progress cannot be saved"), 1u);
    EXPECT_EQ(std::filesystem::file_size(PreConsts::Path_SAVE_MAP()), before);  // the old list is intact

    // Space again: the next save writes both held lists.
    EXPECT_TRUE(gm.SaveMap(3));
    EXPECT_FALSE(SaveStatus::ProgressUnsaved());
    dir.Restart();
    // Chapter 2 was never saved by a call that succeeded; it comes back after the restart because
    // it was written together with 3.
    EXPECT_EQ(gm.LoadMap(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(gm.LoadFbLevelStartMap(), (std::vector<std::string>{"", "START_LEVEL_002"}));
}
