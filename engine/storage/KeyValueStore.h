#pragma once
// The persistent key-value store (progress, settings, one-shot flags): one SQLite
// file in the data directory. Every write is its own committed transaction when
// the setter returns, so nothing is lost if the app is killed.
//
// A file that is damaged, not ours, or written by a newer build is never used
// and never deleted: it is renamed to "<name>.damaged-<timestamp>" next to the
// original, an error is logged, and the store starts empty.
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class KeyValueStore {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr const char* kDefaultFileName = "prefs.sqlite";

    // Creates the directory when needed. When no file can be opened at all the
    // store keeps working in memory (logged), so the game still runs.
    explicit KeyValueStore(const std::string& directory, const std::string& fileName = kDefaultFileName);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Missing keys read as 0, 0.0 and "". Ints and floats read each other's values
    // (a float is rounded to the nearest int); a string never reads as a number and
    // a number never reads as a string.
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    // True when the value (and every value held back by an earlier failure) is
    // in the file. A failed write is logged and the value is kept in memory:
    // this run reads it back, and the next write tries it again.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    // Afterwards the key reads as missing (a value held back by a failed write
    // goes as well).
    void DeleteKey(std::string_view key);

    const std::string& path() const;
    // False when the store fell back to memory and writes will not survive.
    bool persistent() const;
    // False while some value this run set is not in the file.
    bool saved() const;
    // Reads and writes so far: a steady play frame must add none (each one is
    // a query on the file, far dearer than the frame can afford).
    unsigned long long accesses() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
