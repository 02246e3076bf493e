/*
 * Tests the SQLite-backed key/value store under reopening, a killed process, unusable files, a
 * full disk and a location that cannot be opened. Several tests write through one store and then
 * open another on the same directory, since the first might answer from memory and the second
 * shows what reached the disk. States that the store's own setters cannot produce are made with
 * raw bytes or direct SQL. In the failure cases the store must stay usable, either with a fresh
 * file or with values held in memory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <functional>
#include <limits>

#include "FileSizeLimit.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

using eng::KeyValueStore;
using eng::Log;
using storage_test::ReadBytes;
using storage_test::TempDir;
using storage_test::WriteBytes;

namespace {

const std::string kFile = KeyValueStore::kDefaultFileName;

// Runs SQL on the file past the store, creating the file if needed. An ASSERT in a void helper
// returns from the helper alone, so the calling test goes on after a failure here.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<std::string> AsideFiles(const TempDir& dir) {
    std::vector<std::string> out;
    for (const std::string& name : dir.Entries()) {
        // rfind with position 0 can match at the start of the name and nowhere else, which makes
        // it a prefix test.
        if (name.rfind(kFile + ".damaged-", 0) == 0) out.push_back(name);
    }
    return out;
}

}  // namespace

TEST(KeyValueStore, ValuesSurviveReopeningTheDirectory) {
    TempDir dir;
    // Pasted into a statement as text, this key would end it and drop the table; it has to be
    // stored and found like another key.
    const std::string hostileKey = "x'); DROP TABLE kv; --";
    {
        KeyValueStore store(dir.path());
        EXPECT_TRUE(store.persistent());
        store.SetInt("Level", 3);
        store.SetFloat("Save_Sensitivity", 0.5f);
        store.SetString("IABTCF_AddtlConsent", "1~2.3");
        store.SetInt(hostileKey, 9);
        store.SetInt("Level", 4);  // the second write replaces the first
    }
    KeyValueStore reopened(dir.path());
    EXPECT_EQ(reopened.GetInt("Level"), 4);
    EXPECT_FLOAT_EQ(reopened.GetFloat("Save_Sensitivity"), 0.5f);
    EXPECT_EQ(reopened.GetString("IABTCF_AddtlConsent"), "1~2.3");
    EXPECT_EQ(reopened.GetInt(hostileKey), 9);
    EXPECT_TRUE(reopened.HasKey("Level"));
}

TEST(KeyValueStore, AWriteSurvivesTheAppBeingKilledRightAfterIt) {
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore store(dir.path());
        store.SetFloat("Save_VolumeMusic", 1.0f);
        raise(SIGKILL);  // no destructor, no close: only what the setter made durable
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Had the child ended by itself, a destructor could have done the saving and the test would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status));
    KeyValueStore reopened(dir.path());
    EXPECT_EQ(reopened.GetFloat("Save_VolumeMusic"), 1.0f);
}

TEST(KeyValueStore, MissingKeysReadAsDefaultsAndNumbersConvert) {
    TempDir dir;
    KeyValueStore store(dir.path());
    EXPECT_EQ(store.GetInt("never"), 0);
    EXPECT_EQ(store.GetFloat("never"), 0.0f);
    EXPECT_EQ(store.GetString("never"), "");
    EXPECT_FALSE(store.HasKey("never"));

    store.SetFloat("f", 2.6f);
    store.SetInt("i", 7);
    store.SetString("s", "12");
    store.SetFloat("big", 1e12f);
    // Reading a float as an int rounds to nearest, so 2.6 gives 3 and not 2. The 1e12 checked
    // below is beyond int and is held at the largest int.
    EXPECT_EQ(store.GetInt("f"), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("i"), 7.0f);
    EXPECT_EQ(store.GetInt("big"), std::numeric_limits<int>::max());
    // Text and numbers do not read as each other: the default comes back.
    EXPECT_EQ(store.GetInt("s"), 0);
    EXPECT_EQ(store.GetString("i"), "");
    // A write of another type replaces the value and its type.
    store.SetString("i", "seven");
    EXPECT_EQ(store.GetString("i"), "seven");
    EXPECT_EQ(store.GetInt("i"), 0);
}

TEST(KeyValueStore, UnusableFilesAreMovedAsideAndAFreshStoreStarts) {
    // One unusable file: make builds it at the given path, and logged is a part of the message
    // that must name the reason.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        const char* logged;
    };
    // The cases fail at different checks. Version 1 is the one the store accepts, as the truncated
    // case gets past the version check with it, but the number does not help a file that lacks the
    // kv table.
    const std::vector<Case> cases = {
        {"garbage", [](const std::string& p) { WriteBytes(p, std::vector<uint8_t>(4096, 0x5a)); }, "not a database"},
        {"foreign schema", [](const std::string& p) { RunSql(p, "CREATE TABLE scores(n INTEGER);"); }, "wrong schema"},
        {"versioned without kv",
         [](const std::string& p) { RunSql(p, "CREATE TABLE other(a); PRAGMA user_version=1;"); }, "wrong schema"},
        {"newer version",
         [](const std::string& p) {
             // The file is well formed and holds Level = 5, yet version 2 is refused. The later
             // read of Level must give 0, which shows that nothing was taken over from it.
             RunSql(p,
                    "CREATE TABLE kv(k TEXT PRIMARY KEY, v BLOB) WITHOUT ROWID;"
                    "INSERT INTO kv VALUES('Level', 5); PRAGMA user_version=2;");
         },
         "newer version"},
        {"truncated",
         [](const std::string& p) {
             // 2000 rows with 100 characters each come to about 200,000 bytes of values, spread
             // over many pages. Halving the file then cuts off pages that the database still
             // refers to.
             RunSql(p,
                    "CREATE TABLE kv(k TEXT PRIMARY KEY, v BLOB) WITHOUT ROWID; PRAGMA user_version=1;"
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                    " INSERT INTO kv SELECT 'key' || i, printf('%.100c', 'x') FROM n;");
             std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
         },
         "malformed"},
        {"keys out of order",
         [](const std::string& p) {
             // Passes the quick check; used as it is, writes do not read back.
             std::filesystem::copy_file(GAME_SOURCE_DIR "/tests/data/bad-inputs/prefs-misordered-btree.sqlite", p);
         },
         "failed its integrity check"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File(kFile);
        c.make(path);
        // Taken before the store opens the file, so that the copy moved aside can be compared byte
        // for byte.
        const std::vector<uint8_t> original = ReadBytes(path);
        Log::Clear();
        {
            KeyValueStore store(dir.path());
            EXPECT_TRUE(store.persistent());
            EXPECT_TRUE(Log::Contains(path));
            EXPECT_TRUE(Log::Contains(c.logged));
            EXPECT_EQ(store.GetInt("Level"), 0);
            store.SetInt("Level", 2);
        }
        std::vector<std::string> aside = AsideFiles(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(dir.File(aside[0])), original);

        // Clearing the log keeps the first opening's messages out of the check below. The fresh
        // store must now open as a healthy one, with its value kept and no second file moved
        // aside.
        Log::Clear();
        KeyValueStore reopened(dir.path());
        EXPECT_EQ(reopened.GetInt("Level"), 2);
        EXPECT_FALSE(Log::Contains("damaged"));
        EXPECT_EQ(AsideFiles(dir).size(), 1u);
    }
}

TEST(KeyValueStore, ASecondDamagedFileNeverReplacesTheFirstCopy) {
    TempDir dir;
    const std::string path = dir.File(kFile);
    WriteBytes(path, std::vector<uint8_t>(2048, 0x11));
    { KeyValueStore store(dir.path()); }
    // This overwrites the fresh store that the opening above left at the same path. A name for the
    // moved file built from the time in seconds alone would clash with the first one.
    WriteBytes(path, std::vector<uint8_t>(2048, 0x22));  // damaged again within the same second
    { KeyValueStore store(dir.path()); }
    std::vector<std::string> aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(ReadBytes(dir.File(aside[0])), ReadBytes(dir.File(aside[1])));
}

TEST(KeyValueStore, AnUnopenableLocationStillServesValuesInMemory) {
    TempDir dir;
    const std::string blocker = dir.File("not-a-dir");
    WriteBytes(blocker, {1, 2, 3});
    Log::Clear();
    KeyValueStore store(blocker);  // a file where the directory should be
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(Log::Contains("in memory"));
    store.SetInt("Level", 1);
    EXPECT_EQ(store.GetInt("Level"), 1);
    // The blocking file is not a damaged store, so it must be neither moved nor overwritten.
    EXPECT_EQ(ReadBytes(blocker), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(KeyValueStore, AFailedWriteIsHeldInMemoryAndRetriedByTheNextWrite) {
    TempDir dir;
    {
        KeyValueStore store(dir.path());
        ASSERT_TRUE(store.SetInt("Level", 1));
        EXPECT_TRUE(store.saved());
        Log::Clear();
        {
            // With a limit of 0 even a write inside the file's present size fails. One new key and
            // one existing key are then written, as both have to be held.
            storage_test::FileSizeLimit full(0);
            EXPECT_FALSE(store.SetInt("Tutorial", 1));
            EXPECT_FALSE(store.SetInt("Level", 2));
            EXPECT_FALSE(store.saved());
            // This run goes on with what it wrote.
            EXPECT_EQ(store.GetInt("Tutorial"), 1);
            EXPECT_EQ(store.GetInt("Level"), 2);
            EXPECT_TRUE(store.HasKey("Tutorial"));
        }
        EXPECT_TRUE(Log::Contains("writing 'Tutorial' failed"));
        {
            // What was on disk before the failure is intact.
            KeyValueStore other(dir.path());
            // The second store reads 1 from disk while the first one still answers 2 from memory.
            // Its scope closes it before the next write.
            EXPECT_EQ(other.GetInt("Level"), 1);
            EXPECT_FALSE(other.HasKey("Tutorial"));
        }
        // Space again: the next write carries the held values with it.
        EXPECT_TRUE(store.SetFloat("Save_Sensitivity", 0.5f));
        // True again because Tutorial and Level were stored along with this write, as the reopened
        // store confirms below.
        EXPECT_TRUE(store.saved());
    }
    KeyValueStore reopened(dir.path());
    EXPECT_EQ(reopened.GetInt("Tutorial"), 1);
    EXPECT_EQ(reopened.GetInt("Level"), 2);
    EXPECT_FLOAT_EQ(reopened.GetFloat("Save_Sensitivity"), 0.5f);
}

TEST(KeyValueStore, NumbersBeyondAFloatReadAsInfinityNotUndefined) {
    TempDir dir;
    { KeyValueStore store(dir.path()); }
    // SetFloat takes a float and could not store 1e300, so the rows go in by SQL; the store opened
    // above has already created the table. A float ends near 3.4e38, and converting a double
    // beyond its range is undefined in C++, so the limit has to be handled before the conversion.
    RunSql(dir.File(kFile), "INSERT INTO kv VALUES('big', 1e300), ('small', -1e300);");
    KeyValueStore store(dir.path());
    EXPECT_EQ(store.GetFloat("big"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("small"), -std::numeric_limits<float>::infinity());
}
