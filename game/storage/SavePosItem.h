#pragma once
// Puts a scripted scene object back into its stored starting state whenever it
// becomes active (map created, stage root switched on, revive reset).
#include "engine/core/EnumList.h"
#include "game/common/Engine.h"

namespace eng {
class NavMeshAgent;
}  // namespace eng

namespace game {

class KangarooMovement;

// clang-format off
#define GAME_ITEM_VALUES(X) \
    X(NONE)                 \
    X(REMOTECONTROL)        \
    X(BATTERIES)            \
    X(Bacnhaymap1)          \
    X(KangarooChaiseMap1)   \
    X(khoivuongmap1)        \
    X(KangarooChaiseMap2)   \
    X(LanCan1Map2)          \
    X(BoxRevive1Map2)       \
    X(TauRevive2Map2)       \
    X(JesterLookMap3)       \
    X(JesterChaiseMap3)     \
    X(CuaLa)                \
    X(ButtonMiniGame)
// clang-format on
enum class Item : int { GAME_ITEM_VALUES(ENG_ENUM_VALUE) };

class SavePosItem : public Component {
public:
    Vector3 localPos;
    Vector3 localRot;         // Euler degrees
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
