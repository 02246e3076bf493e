#pragma once
// The spine of a run: owns the one loaded map, creates the player and the
// drone, restarts the player at a checkpoint, switches control between the
// two, and holds the counters and flags the rest of the game shares.
#include <memory>
#include <vector>

#include "engine/content/Content.h"
#include "game/common/Engine.h"
#include "game/flow/FlowRecords.h"

namespace eng {
class CameraBrain;
class ScreenFilter;
}  // namespace eng

namespace game {

class PlayerMovement;
class DroneMovement;
class MapController;
class CameraShake;

class GameController : public Component {
public:
    static inline GameController* ins = nullptr;

    std::vector<TheNumberOfItems> theNumberOfItems;
    std::vector<NumberKey> numberKeys;
    std::shared_ptr<Template> playerTemplate;
    std::shared_ptr<Template> droneTemplate;
    Ref<PlayerMovement> playerMovement;
    Ref<DroneMovement> droneMovement;
    Ref<MapController> mapController;
    Ref<CameraShake> cameraShake;
    Ref<GameObject> droneControl;
    Ref<GameObject> remoteControl;
    Ref<Transform> parentBlock;
    Ref<CameraBrain> cameraBrain;
    Ref<ScreenFilter> screenFilter;
    float speedPlayer = 0.0f;
    int numLevel = 0;
    int numberMissions = 0;
    int numberConditions = 0;
    int vtSpawnAgain = 0;
    bool inGame = false;
    bool loseGame = false;
    bool moveDrone = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayGame();
    void LoadGame();
    void PlayAgain();
    void UpdateLevel();
    void SetCamPlayer();
    void ChangeDrone();
    void DisableGamePlay();
    void TimeShowPoupRewardsBox(int numMiss, int numCon);

private:
    // The steps PlayGame and LoadGame share, after their own key handling.
    void StartMap(bool newGame);
    void LoadMapTemplate();
    // LEVEL, or the nearest map of the table when LEVEL names none.
    int PlayableLevel() const;
    void CreatePlayer(Vector3 position);
    void CreateDrone(Vector3 position);
    void SetDroneTweens(bool on);
    void SetPawnMode(bool drone);
    Sequence IeShowPopupRewards(int numMiss, int numCon);
};

}  // namespace game
