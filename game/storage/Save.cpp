/*
 * Keeps two growing lists, unlocked chapters and started levels, each in its own record file. A
 * Save constructor loads the current list and adds one entry in memory; nothing reaches the disk
 * until the result is passed to SaveSystem::SaveData. Records whose write fails stay in a map
 * keyed by path, which loads and existence checks consult before the file. Each later save tries
 * those held records again.
 */
#include "game/storage/Save.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/storage/RecordFile.h"
#include "game/storage/PreConsts.h"
#include "game/storage/SaveStatus.h"

namespace game {
namespace {
constexpr const char* kRecordType = "Save";

eng::Record ToRecord(const Save& s) {
    eng::Record r;
    r.type = kRecordType;
    // An absent list is stored as an explicit empty value, which keeps "none" distinct from a list
    // with no entries.
    if (s.mapActive) r.Set("mapActive", std::vector<int64_t>(s.mapActive->begin(), s.mapActive->end()));
    else r.Set("mapActive", std::monostate{});
    if (s.fbLevelStartMap) r.Set("fbLevelStartMap", *s.fbLevelStartMap);
    else r.Set("fbLevelStartMap", std::monostate{});
    return r;
}

Save FromRecord(const eng::Record& r) {
    Save s;
    // The record holds 64-bit integers, and each is narrowed back to int here.
    if (auto v = r.IntList("mapActive")) s.mapActive = std::vector<int>(v->begin(), v->end());
    if (auto v = r.StringList("fbLevelStartMap")) s.fbLevelStartMap = *v;
    return s;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Records whose write failed, by path, until a write succeeds.
std::map<std::string, Save>& Unsaved() {
    static std::map<std::string, Save> held;
    return held;
}

bool WriteHeld(const std::string& path, const Save& data) {
    // The held copy is erased only after a successful write, so a failure leaves it in place for
    // the next attempt.
    if (!eng::RecordFile::Write(path, ToRecord(data))) return false;
    Unsaved().erase(path);
    return true;
}

// The written list as the trace shows it: ["", START_LEVEL_001] or [0, 1].
std::string ListText(const Save& s) {
    std::string out = "[";
    auto sep = [&out] {
        // A length above 1 means something already follows the opening bracket, so the first entry
        // gets no comma.
        if (out.size() > 1) out += ", ";
    };
    if (s.fbLevelStartMap)
        for (const auto& name : *s.fbLevelStartMap) {
            sep();
            out += name.empty() ? "\"\"" : name;
        }
    if (s.mapActive)
        for (int id : *s.mapActive) {
            sep();
            out += std::to_string(id);
        }
    return out + "]";
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}
}  // namespace

// With no file, idSave 3 gives {0, 3}; a file holding {0, 3} and the same id gives {0, 3} again.
// Any other save type leaves both lists absent.
Save::Save(SaveType saveType, int idSave) {
    if (saveType != SaveType::MAP) return;
    std::vector<int> list;
    const std::string path = PreConsts::Path_SAVE_MAP();
    // Asking first keeps LoadData from logging an error on a first run, when having no file is
    // normal.
    if (SaveSystem::Exists(path))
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
    if (SaveSystem::Exists(path))
        if (auto loaded = SaveSystem::LoadData(path); loaded && loaded->fbLevelStartMap)
            list = *loaded->fbLevelStartMap;
    // The empty name plays the part that 0 plays in the chapter list: a first save of
    // START_LEVEL_001 gives {"", START_LEVEL_001}.
    if (list.empty()) list.push_back("");
    AddOnce(list, nameSave);
    fbLevelStartMap = std::move(list);
}

bool SaveSystem::SaveData(const Save& data, const std::string& path) {
    // Held before the attempt, so a failed write needs no further step to keep the data, and a
    // newer record replaces an older one held for the same path.
    Unsaved()[path] = data;
    // The other file's held record gets its retry too.
    for (auto it = Unsaved().begin(); it != Unsaved().end();) {
        // WriteHeld may erase the current entry, which would invalidate the iterator, so the
        // following one is taken first.
        const auto next = std::next(it);
        if (it->first != path) WriteHeld(it->first, it->second);
        it = next;
    }
    const bool ok = WriteHeld(path, data);
    // Only the requested path is reported and returned; the outcome of the retries above shows in
    // what remains held.
    SaveStatus::Report(ok, path);
    if (ok)
        eng::Trace::Emit(eng::TraceKind::Storage,
                         "file " + std::filesystem::path(path).filename().string() + " " + ListText(data));
    return ok;
}

bool SaveSystem::Exists(const std::string& path) { return Unsaved().count(path) > 0 || FileExists(path); }

bool SaveSystem::HasUnsaved() { return !Unsaved().empty(); }

void SaveSystem::DropUnsaved() { Unsaved().clear(); }

std::optional<Save> SaveSystem::LoadData(const std::string& path) {
    // The held record is newer than whatever the file contains, so it wins even when the file is
    // readable.
    if (auto held = Unsaved().find(path); held != Unsaved().end()) return held->second;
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
        // If the rename fails, the damaged file stays where it was and the caller still gets none.
        if (!ec) eng::Log::Error("Kept the unreadable save file as " + aside);
        return std::nullopt;
    }
    return FromRecord(*record);
}

}  // namespace game
