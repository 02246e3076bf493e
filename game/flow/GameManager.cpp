/*
 * Sets the frame rate, holds the map table and reads and writes two saved lists. Each list has its
 * own file: a save wraps one new value in a Save record, and a load returns the list or a
 * one-element default. GameController uses the size of the table to keep the stored map index in
 * range.
 */
#include "game/flow/GameManager.h"

#include <filesystem>

#include "engine/input/Input.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/storage/Save.h"

namespace game {

void GameManager::Awake() { ins = this; }

void GameManager::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void GameManager::Start() { Time::SetTargetFrameRate(60); }

void GameManager::Update() {
    // Debug keys: they only rewrite the stored stage, used by the next load.
    if (Input::GetKeyDown("K")) {
        // StartMap resets SAVE_DRONECONTROL only when it is 1, so the 2 stored here lasts into the
        // next load, unless the new stage is 2, where LoadGame clears it.
        Prefs::SAVE_LEVEL_GAME = Prefs::SAVE_LEVEL_GAME + 1;
        Prefs::SAVE_DRONECONTROL = 2;
    }
    if (Input::GetKeyDown("L")) Prefs::SAVE_LEVEL_GAME = Prefs::SAVE_LEVEL_GAME - 1;
}

bool GameManager::SaveMap(int idMap) {
    return SaveSystem::SaveData(Save(SaveType::MAP, idMap), PreConsts::Path_SAVE_MAP());
}

// A missing file, a failed read and a record without this list all give the same default, a list
// holding just 0.
std::vector<int> GameManager::LoadMap() {
    const std::string path = PreConsts::Path_SAVE_MAP();
    if (SaveSystem::Exists(path)) {
        auto data = SaveSystem::LoadData(path);
        if (data && data->mapActive) return *data->mapActive;
    }
    return {0};
}

bool GameManager::SaveFbLevelStartMap(const std::string& nameMap) {
    return SaveSystem::SaveData(Save(SaveType::FBLEVELSTARTMAP, nameMap), PreConsts::Path_SAVE_FB_LEVEL_START_MAP());
}

// Falls back in the same three cases as LoadMap, here to a list with a single blank name.
std::vector<std::string> GameManager::LoadFbLevelStartMap() {
    const std::string path = PreConsts::Path_SAVE_FB_LEVEL_START_MAP();
    if (SaveSystem::Exists(path)) {
        auto data = SaveSystem::LoadData(path);
        if (data && data->fbLevelStartMap) return *data->fbLevelStartMap;
    }
    return {""};
}

static void RegisterMap(eng::Registry& r) {
    r.Record<Map>("Map")
        .Field("name", &Map::name)
        .Field("nameCondition1", &Map::nameCondition1)
        .Field("condition1", &Map::condition1)
        .Field("locationItem", &Map::locationItem);
}

void RegisterGameManager(eng::Registry& r) {
    RegisterMap(r);
    // The names lead to the event versions, which drop the bool result; code that must know
    // whether a write worked calls SaveMap itself.
    r.Component<GameManager>("GameManager")
        .Field("map", &GameManager::map)
        .Method("SaveMap", &GameManager::SaveMapEvent)
        .Method("SaveFbLevelStartMap", &GameManager::SaveFbLevelStartMapEvent);
}

}  // namespace game
