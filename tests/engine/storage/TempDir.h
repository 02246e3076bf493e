/*
 * Ties a directory's lifetime to one object and declares helpers that move whole files to and from
 * byte vectors.
 */
#pragma once
// A scratch directory per test, removed afterwards.
#include <cstdint>
#include <string>
#include <vector>

namespace storage_test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    // A copy's destructor would delete the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> Entries() const;  // file names, sorted

private:
    std::string path_;
};

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace storage_test
