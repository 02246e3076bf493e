#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

using eng::AtomicFile;
using eng::Log;
using storage_test::ReadBytes;
using storage_test::TempDir;

namespace {

// Makes every write past `bytes` fail the way a full disk does, for the life of
// the object. As root, permissions cannot be used to make a write fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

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
    EXPECT_EQ(AtomicFile::Read(path), std::vector<uint8_t>{});
    EXPECT_FALSE(AtomicFile::Exists(dir.path()));  // a directory is not a file
}

TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("list.bin");
    ASSERT_TRUE(AtomicFile::Write(path, "old content"));
    Log::Clear();
    {
        FileSizeLimit limit(64);
        EXPECT_FALSE(AtomicFile::Write(path, std::string(4096, 'x')));
    }
    EXPECT_EQ(ReadBytes(path), Bytes("old content"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list.bin"});
    EXPECT_TRUE(Log::Contains(path));

    EXPECT_FALSE(AtomicFile::Write(dir.File("missing-dir/list.bin"), "x"));
}
