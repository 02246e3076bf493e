#pragma once
// Whole-file reads and writes. A write either leaves the complete new content at
// the path or leaves the previous file untouched: a crash or a full disk half way
// through never costs the player the copy they already had.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AtomicFile {
public:
    // Writes into a temporary file next to `path`, flushes it to the disk, renames
    // it over `path` and flushes the directory. Returns false (and logs why) when
    // any step fails; the temporary file is removed and the old file is kept.
    static bool Write(const std::string& path, std::span<const uint8_t> bytes);
    static bool Write(const std::string& path, std::string_view text);

    // The whole content, or nothing when the file is missing or unreadable
    // (a missing file is not logged; a read error is).
    static std::optional<std::vector<uint8_t>> Read(const std::string& path);

    static bool Exists(const std::string& path);

    // Removes the temporary files of `path` left by writers that are no longer
    // running (a kill in the middle of a write). Write does this by itself
    // before the first write of each file; returns how many were removed.
    static int RemoveStaleTemps(const std::string& path);
};

}  // namespace eng
