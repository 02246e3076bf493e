/*
 * Replaces a file by writing a temporary sibling, flushing it and renaming it over the target, and
 * reads whole files back. Temporary names carry the writer's pid, which lets the first write of
 * each path in a process delete what dead processes left behind. A failure up to and including the
 * rename removes the temporary file and returns false; after the rename the write counts as done.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace eng {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Call it right after the failing system call, since the reason is taken from errno.
void LogFailure(const std::string& what, const std::string& path) {
    Log::Error("file write failed: " + what + " for " + path + ": " + ErrnoText());
}

// Unique within the process; the pid keeps two processes sharing a data
// directory from colliding.
std::string TempPathFor(const std::string& path) {
    // For "save.json" in process 4242 the names run save.json.tmp-4242-0, save.json.tmp-4242-1 and
    // so on.
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        // The system may take fewer bytes than asked: if 4096 of 10000 are written, the loop goes
        // on with the remaining 5904.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Without this the rename itself may not survive a power cut.
void SyncDirectoryOf(const std::string& path) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    // A bare file name has no parent path and lives in the current directory.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the new content is already in place, so a failure here does not fail the write.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The writer's pid from a temporary name "<file>.tmp-<pid>-<n>", or 0.
pid_t WriterOf(const std::string& name, const std::string& prefix) {
    // With the prefix "save.json.tmp-", the name "save.json.tmp-4242-7" leaves "4242-7" and gives
    // 4242. The part after the dash is not checked.
    if (name.rfind(prefix, 0) != 0) return 0;
    const std::string rest = name.substr(prefix.size());
    const size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos) return 0;
    pid_t pid = 0;
    for (size_t i = 0; i < dash; ++i) {
        // The limit is tested before the multiplication, so the result stays at or below 100000009
        // and cannot overflow.
        if (rest[i] < '0' || rest[i] > '9' || pid > 10000000) return 0;
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid;
}

// Signal 0 delivers nothing and only tests for the process. Only ESRCH means it is gone; a process
// we may not signal still counts as running.
bool IsRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

// Once per file and process, before its first write: the leftovers of writes
// that a kill interrupted, which nothing else would ever remove.
void RemoveStaleTempsOnce(const std::string& path) {
    static std::mutex mutex;
    static std::set<std::string> done;
    {
        // The lock covers the set but not the directory scan. Another thread may write the same
        // path meanwhile, and its file is kept because this process is running.
        std::lock_guard lock(mutex);
        if (!done.insert(path).second) return;
    }
    AtomicFile::RemoveStaleTemps(path);
}

}  // namespace

int AtomicFile::RemoveStaleTemps(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string prefix = file.filename().string() + ".tmp-";
    int removed = 0;
    std::error_code ec;
    // A directory that cannot be read ends the loop without throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t writer = WriterOf(name, prefix);
        if (writer == 0 || IsRunning(writer)) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) ++removed;
    }
    if (removed > 0) Log::Info("removed " + std::to_string(removed) + " unfinished temporary file(s) of " + path);
    return removed;
}

bool AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes) {
    RemoveStaleTempsOnce(path);
    const std::string temp = TempPathFor(path);
    // O_EXCL refuses a name that already exists, so another writer's file is not overwritten.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure("cannot create temporary file", path);
        return false;
    }
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    if (!ok) LogFailure("cannot write temporary file", path);
    // The data must reach the disk before the rename, or a power cut could leave the final name on
    // incomplete content.
    if (ok && ::fsync(fd) != 0) {
        LogFailure("cannot flush temporary file", path);
        ok = false;
    }
    // The descriptor is closed even after an earlier failure, but then only the first error is
    // logged.
    if (::close(fd) != 0 && ok) {
        LogFailure("cannot close temporary file", path);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        LogFailure("cannot replace file", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

bool AtomicFile::Write(const std::string& path, std::string_view text) {
    return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// An empty file gives an empty vector, which differs from no value. A read error part way drops
// the bytes read so far.
std::optional<std::vector<uint8_t>> AtomicFile::Read(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error("file read failed: cannot open " + path + ": " + ErrnoText());
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    uint8_t buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("file read failed: " + path + ": " + ErrnoText());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.insert(data.end(), buffer, buffer + n);
    }
    ::close(fd);
    return data;
}

// A directory at the path gives false; a symbolic link is followed to its target.
bool AtomicFile::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace eng
