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

    void SaveMap(int idMap);
    std::vector<int> LoadMap();
    void SaveFbLevelStartMap(const std::string& nameMap);
    std::vector<std::string> LoadFbLevelStartMap();
};

}  // namespace game
