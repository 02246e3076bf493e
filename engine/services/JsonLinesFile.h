#pragma once
// An append-only file of one JSON document per line, written from any thread.
#include <filesystem>
#include <mutex>
#include <string>

namespace eng {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}
    // The line must be one complete JSON text without a line break; each call
    // is written and flushed whole, so a crash never leaves half a line
    // followed by another record.
    bool Append(const std::string& line);
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::mutex mutex_;
};

}  // namespace eng
