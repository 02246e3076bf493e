#include "game/storage/Save.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/RecordFile.h"
#include "game/storage/PreConsts.h"

namespace game {
namespace {
constexpr const char* kRecordType = "Save";

eng::Record ToRecord(const Save& s) {
    eng::Record r;
    r.type = kRecordType;
    if (s.mapActive) r.Set("mapActive", std::vector<int64_t>(s.mapActive->begin(), s.mapActive->end()));
    else r.Set("mapActive", std::monostate{});
    if (s.fbLevelStartMap) r.Set("fbLevelStartMap", *s.fbLevelStartMap);
    else r.Set("fbLevelStartMap", std::monostate{});
    return r;
}

Save FromRecord(const eng::Record& r) {
    Save s;
    if (auto v = r.IntList("mapActive")) s.mapActive = std::vector<int>(v->begin(), v->end());
    if (auto v = r.StringList("fbLevelStartMap")) s.fbLevelStartMap = *v;
    return s;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}
}  // namespace

Save::Save(SaveType saveType, int idSave) {
    if (saveType != SaveType::MAP) return;
    std::vector<int> list;
    const std::string path = PreConsts::Path_SAVE_MAP();
    if (FileExists(path))
        if (auto loaded = SaveSystem::LoadData(path); loaded && loaded->mapActive) list = *loaded->mapActive;
    // A damaged file reads as missing: the list starts again from its default.
    if (list.empty()) list.push_back(0);
    AddOnce(list, idSave);
    mapActive = std::move(list);
}

Save::Save(SaveType saveType, const std::string& nameSave) {
    if (saveType != SaveType::FBLEVELSTARTMAP) return;
    std::vector<std::string> list;
    const std::string path = PreConsts::Path_SAVE_FB_LEVEL_START_MAP();
    if (FileExists(path))
        if (auto loaded = SaveSystem::LoadData(path); loaded && loaded->fbLevelStartMap) list = *loaded->fbLevelStartMap;
    if (list.empty()) list.push_back("");
    AddOnce(list, nameSave);
    fbLevelStartMap = std::move(list);
}

bool SaveSystem::SaveData(const Save& data, const std::string& path) {
    return eng::RecordFile::Write(path, ToRecord(data));
}

std::optional<Save> SaveSystem::LoadData(const std::string& path) {
    if (!FileExists(path)) {
        eng::Log::Error("Save file not found in" + path);
        return std::nullopt;
    }
    auto record = eng::RecordFile::Read(path, kRecordType);
    if (!record) {
        // Unreadable: keep its bytes aside so the next write does not destroy them.
        const std::string aside = path + ".damaged-" + std::to_string(std::time(nullptr));
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        if (!ec) eng::Log::Error("Kept the unreadable save file as " + aside);
        return std::nullopt;
    }
    return FromRecord(*record);
}

}  // namespace game
