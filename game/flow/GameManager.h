#pragma once
// The app-wide companion of the game controller: the frame rate, the table of
// maps, the two list files and two debug keys.
#include <string>
#include <vector>

#include "game/common/Engine.h"
#include "game/flow/FlowRecords.h"

namespace game {

class GameManager : public Component {
public:
    static inline GameManager* ins = nullptr;

    std::vector<Map> map;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // False when the file could not be written; the list is then held in
    // memory for this run and the next save tries again.
    bool SaveMap(int idMap);
    std::vector<int> LoadMap();
    bool SaveFbLevelStartMap(const std::string& nameMap);
    std::vector<std::string> LoadFbLevelStartMap();

    // The same saves for editor-wired events, which take no result.
    void SaveMapEvent(int idMap) { SaveMap(idMap); }
    void SaveFbLevelStartMapEvent(const std::string& nameMap) { SaveFbLevelStartMap(nameMap); }
};

}  // namespace game
