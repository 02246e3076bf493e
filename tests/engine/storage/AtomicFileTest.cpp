/*
 * Tests that AtomicFile replaces a file completely or leaves the old one as it was. The tests
 * check the directory listing as well as the content, so a forgotten temporary shows up. Failures
 * come from real conditions, such as a file size limit or the pid of an ended process, instead of
 * mocks.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "FileSizeLimit.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

using eng::AtomicFile;
using eng::Log;
using storage_test::FileSizeLimit;
using storage_test::ReadBytes;
using storage_test::TempDir;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(AtomicFile, WritesReplacesAndReadsWholeFiles) {
    TempDir dir;
    const std::string path = dir.File("list.bin");
    EXPECT_FALSE(AtomicFile::Exists(path));
    EXPECT_FALSE(AtomicFile::Read(path).has_value());

    ASSERT_TRUE(AtomicFile::Write(path, "first version, longer"));
    ASSERT_TRUE(AtomicFile::Write(path, "second"));
    EXPECT_TRUE(AtomicFile::Exists(path));
    EXPECT_EQ(AtomicFile::Read(path), Bytes("second"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list.bin"});  // no temporary left behind

    ASSERT_TRUE(AtomicFile::Write(path, ""));
    // An empty file reads as an empty vector, which differs from the nullopt of a missing file.
    EXPECT_EQ(AtomicFile::Read(path), std::vector<uint8_t>{});
    EXPECT_FALSE(AtomicFile::Exists(dir.path()));  // a directory is not a file
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("list.bin");
    ASSERT_TRUE(AtomicFile::Write(path, "old content"));
    Log::Clear();
    {
        // The new content is 4096 bytes against a limit of 64, so the write fails partway. The
        // scope lifts the limit again before the checks.
        FileSizeLimit limit(64);
        EXPECT_FALSE(AtomicFile::Write(path, std::string(4096, 'x')));
    }
    EXPECT_EQ(ReadBytes(path), Bytes("old content"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list.bin"});
    EXPECT_TRUE(Log::Contains(path));

    EXPECT_FALSE(AtomicFile::Write(dir.File("missing-dir/list.bin"), "x"));
}

TEST(AtomicFile, TemporariesOfKilledWritersAreRemovedBeforeTheFirstWrite) {
    TempDir dir;
    const std::string path = dir.File("list.bin");
    // The child exits at once and is reaped below, which leaves a pid with no process behind it.
    // Unreaped, it would linger as a zombie and still count as existing. _exit keeps the child
    // from running the test program's exit handlers.
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string stale = "list.bin.tmp-" + std::to_string(dead) + "-3";
    const std::string live = "list.bin.tmp-1-0";  // pid 1 is always running
    const std::string other = "other.bin.tmp-" + std::to_string(dead) + "-0";
    for (const std::string& name : {stale, live, other}) storage_test::WriteBytes(dir.File(name), {1});
    Log::Clear();
    ASSERT_TRUE(AtomicFile::Write(path, "new"));
    // Just the stale file goes: the second names a running process, and the third belongs to
    // another target although its pid is dead.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"list.bin", live, other}));
    EXPECT_TRUE(Log::Contains("removed 1 unfinished temporary file(s) of " + path));
}
