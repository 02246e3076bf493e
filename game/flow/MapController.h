#pragma once
// The root component of every map template: the map's stages with their entry,
// checkpoint and recall points, the shared objects other parts reach through
// it, the opening camera sequence, and the per-stage resets of a revive.
#include <vector>

#include "game/common/Engine.h"
#include "game/flow/FlowRecords.h"

namespace game {

class Drawer;
class EnemyController;
class GameController;
class LockCircle;

class MapController : public Component {
public:
    static inline MapController* ins = nullptr;

    Ref<EnemyController> enemyController;
    std::vector<MiniGame> miniGames;
    std::vector<Ref<Transform>> pointMoveAI;
    std::vector<VTPosTeleDrone> vTPosTeleDrone;           // per stage
    std::vector<SpawnAgain> spawnAgains;                  // per stage
    std::vector<SpawnAgainRotation> spawnAgainRotations;  // per stage
    std::vector<Ref<Transform>> posLoadPlayerGame;        // per stage
    std::vector<Ref<Transform>> posLoadDroneGame;         // per stage
    Ref<Transform> spawnPlayer;
    std::vector<Ref<GameObject>> mapActive;  // per stage: its root
    int locationTeleport = 0;
    Ref<Transform> posDrone;
    Ref<Transform> elevatorMap1;
    std::vector<Ref<GameObject>> kangarooChild;
    std::vector<Ref<GameObject>> doorNotBreak;
    std::vector<Ref<GameObject>> doorBreak;
    Ref<GameObject> kangarooMap2;
    Ref<GameObject> boxEndGameMap2;
    bool bGMRoomFlower = false;
    bool bGMRoomLeaf = false;
    std::vector<Ref<GameObject>> setActiveTrueObj;
    std::vector<Ref<GameObject>> removeObj;
    std::vector<Ref<GameObject>> camIntro;
    std::vector<Ref<GameObject>> activeFalse;
    Ref<GameObject> activeTrue;
    std::vector<Ref<Transform>> vtTeleMap1;
    std::vector<Ref<GameObject>> batteriesMap1;
    std::vector<Ref<GameObject>> batteriesMap2;
    std::vector<Ref<GameObject>> toysPickMap2;
    std::vector<Ref<GameObject>> toysReleaseMap2;
    Ref<GameObject> flowerMap3;
    Ref<Drawer> drawerParent;    // the chest the drawer reward opens
    Ref<LockCircle> lockCircle;  // the dial the lock-circle reward solves
    int numToyMap2 = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void IntroGame();
    void NextIntro();
    // Switches stage `stage`'s root on (the one way a stage comes on: a new
    // game, Continue, a stage end).
    void ActivateStage(int stage);
    void ResetMap1();
    void ResetMap2();
    void ResetMap3();
    void MoveElevatorMap1(bool checkClick);
    void MoveRotation(int sttMi);
    void MovePosition(int sttMi);

    // The maze's leaves part: the flower room's bed gives way to the leaf
    // room's, and revives from now on replay the leaf room's.
    static void SwitchToLeafMusic();
    // The garden left behind: its rooms' music stops (an effect, so nothing
    // else would end it) and the stage after it has the in-game bed again.
    static void EndRoomMusic();

private:
    Sequence IeIntroGame();
    void ShowAfterIntro();
    // What the end and the skip of the opening have in common.
    void EnterPlay();
    void SetBlend(float seconds);
    void SwitchCamera(int from, int to, float blend);
    void ResetScriptedObjects();
    void PlayRoomMusic(const char* nameSound);

    Ref<GameController> intro_;  // remembered at the start of the opening
};

}  // namespace game
