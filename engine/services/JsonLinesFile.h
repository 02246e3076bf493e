#pragma once
// An append-only file of one JSON document per line, written from any thread.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path file) : file_(std::move(file)) {}
    // The line must be one complete JSON text without a line break. It is
    // written with one call; when the file does not end with a line break (a
    // kill cut the last append short) the record starts on a fresh line.
    bool Append(const std::string& line);
    // The complete records of a file, in order; a torn line (cut short, or
    // not one JSON text) is skipped and counted in the log.
    static std::vector<std::string> ReadRecords(const std::filesystem::path& file);
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::mutex mutex_;
};

}  // namespace eng
