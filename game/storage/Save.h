#pragma once
// The record written to both list files, and the generic file layer.
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class SaveType : int { MAP = 0, FBLEVELSTARTMAP = 1 };

struct Save {
    // Either list may be absent ("none"): each file sets only its own.
    std::optional<std::vector<int>> mapActive;
    std::optional<std::vector<std::string>> fbLevelStartMap;

    Save() = default;
    // The unlocked-chapter list from its file (or {0}), plus idSave if new. MAP only.
    Save(SaveType saveType, int idSave);
    // The started-level list from its file (or {""}), plus nameSave if new. FBLEVELSTARTMAP only.
    Save(SaveType saveType, const std::string& nameSave);
};

struct SaveSystem {
    // Writes the whole file atomically; a crash mid-write leaves the old file
    // whole. When the write fails the record is held in memory: loads of that
    // path return it for the rest of the run, and every later save tries again.
    static bool SaveData(const Save& data, const std::string& path);
    // Logs "Save file not found in<path>" when the file is missing; a damaged or
    // foreign file is logged, kept aside and read as none.
    static std::optional<Save> LoadData(const std::string& path);
    // A file at the path, or a record held for it after a failed write.
    static bool Exists(const std::string& path);

    static bool HasUnsaved();
    static void DropUnsaved();
};

}  // namespace game
