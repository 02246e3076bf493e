#include "engine/services/JsonLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {
namespace {

// True when the file is empty or its last byte ends a line.
bool EndsWithNewline(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0) return true;
    char last = 0;
    return ::pread(fd, &last, 1, st.st_size - 1) == 1 && last == '\n';
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool JsonLinesFile::Append(const std::string& line) {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // Read access too: the last byte is looked at before appending.
    const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot append to " + file_.string() + ": " + std::strerror(errno));
        return false;
    }
    // A run killed in the middle of an append left a line without its end;
    // gluing this record onto it would lose both.
    std::string text = EndsWithNewline(fd) ? std::string() : std::string("\n");
    text += line;
    text += '\n';
    // One write call: the record goes in whole or is torn at its end, never
    // interleaved with another.
    const bool ok = WriteAll(fd, text);
    if (!ok) Log::Error("Cannot append to " + file_.string() + ": " + std::strerror(errno));
    ::close(fd);
    return ok;
}

std::vector<std::string> JsonLinesFile::ReadRecords(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    size_t torn = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        // The last line may lack its end only when a write was cut short.
        const bool ended = !in.eof();
        if (!ended || !nlohmann::json::accept(line)) {
            ++torn;
            continue;
        }
        out.push_back(std::move(line));
    }
    if (torn > 0) Log::Warning(file.string() + ": skipped " + std::to_string(torn) + " torn line(s)");
    return out;
}

}  // namespace eng
