#pragma once
// Puts a scripted scene object back into its stored starting state whenever it
// becomes active (map created, stage root switched on, revive reset).
#include "game/common/Engine.h"

namespace eng {
class NavMeshAgent;
}

namespace game {

class KangarooMovement;

enum class Item : int {
    NONE = 0,
    REMOTECONTROL = 1,
    BATTERIES = 2,
    Bacnhaymap1 = 3,
    KangarooChaiseMap1 = 4,
    khoivuongmap1 = 5,
    KangarooChaiseMap2 = 6,
    LanCan1Map2 = 7,
    BoxRevive1Map2 = 8,
    TauRevive2Map2 = 9,
    JesterLookMap3 = 10,
    JesterChaiseMap3 = 11,
    CuaLa = 12,
    ButtonMiniGame = 13,
};

class SavePosItem : public Component {
public:
    Vector3 localPos;
    Vector3 localRot;  // Euler degrees
    Ref<Transform> posSpawn;  // not used by the code
    Ref<Transform> objTransform;
    Ref<KangarooMovement> kangarooMovement;  // enabled again on restore: its hops start over
    Ref<NavMeshAgent> navKangarooMap2;
    Item nameItem = Item::NONE;

    void OnEnable() override;

    void DisplayAndHide(bool stage);

private:
    void RestorePosition();
    void RestoreRotation();
    void SetBoxCollider(bool on);
};

}  // namespace game
