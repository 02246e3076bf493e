/*
 * Resets one scripted object each time its component is enabled, with nameItem choosing which
 * parts of its state are restored. Some cases depend on saved progress in Prefs, others on the
 * checkpoint held by GameController, and the rest always apply. The helpers skip a missing target,
 * so an unassigned reference leaves that step undone. The registration at the end exposes the
 * fields and DisplayAndHide to the engine by name.
 */
#include "game/storage/SavePosItem.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/KangarooMovement.h"
#include "game/flow/GameController.h"
#include "game/items/Items.h"
#include "game/storage/Prefs.h"

namespace game {

namespace {

// Without a GameController the answer is 0, which the cases below treat as no checkpoint reached.
int Checkpoint() { return GameController::ins ? GameController::ins->vtSpawnAgain : 0; }

}  // namespace

void SavePosItem::RestorePosition() {
    // Position and rotation are local, so the object returns to its place relative to its parent,
    // wherever that parent now stands.
    if (objTransform) objTransform->SetLocalPosition(localPos);
}

void SavePosItem::RestoreRotation() {
    if (objTransform) objTransform->SetLocalEulerAngles(localRot);
}

void SavePosItem::SetBoxCollider(bool on) {
    if (!objTransform) return;
    if (auto* box = objTransform->gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(on);
}

// Runs on every activation, not once, so each case must give the same result when repeated.
void SavePosItem::OnEnable() {
    GameObject* obj = objTransform ? objTransform->gameObject() : nullptr;
    switch (nameItem) {
        case Item::REMOTECONTROL:
            // A picked-up remote stays gone.
            if (obj) obj->SetActive(Prefs::SAVE_REMOTECONTROL == 0);
            break;
        case Item::BATTERIES:
            // Batteries show only once the remote is taken, until both are found.
            if (obj && Prefs::SAVE_DRONECONTROL > 1) obj->SetActive(false);
            // Either condition is enough to hide them. With the remote taken and SAVE_DRONECONTROL
            // at 1 neither applies, and the object is left as it is; nothing here switches it on.
            if (obj && Prefs::SAVE_REMOTECONTROL == 0) obj->SetActive(false);
            break;
        case Item::Bacnhaymap1:
            RestorePosition();
            RestoreRotation();
            // The body is frozen on all axes after the move, so physics cannot shift it from the
            // restored pose.
            if (obj)
                if (auto* body = obj->GetComponent<Rigidbody>()) body->constraints = FreezeAll;
            break;
        case Item::KangarooChaiseMap1:
            RestorePosition();
            RestoreRotation();
            // Enabling runs its activation, which starts the hops again (also when
            // the catch zone or the end zone had switched it off).
            if (kangarooMovement) kangarooMovement->SetEnabled(true);
            break;
        case Item::KangarooChaiseMap2:
            // Restored only before the first checkpoint; from checkpoint 1 on, the object and its
            // agent are left as they are.
            if (Checkpoint() <= 0) {
                // The agent goes off before the position is set, so it is not steering the object
                // during the move.
                if (navKangarooMap2) navKangarooMap2->SetEnabled(false);
                RestorePosition();
            }
            break;
        case Item::khoivuongmap1:
        case Item::CuaLa: RestorePosition(); break;
        case Item::LanCan1Map2:
            if (Checkpoint() <= 0) RestoreRotation();
            break;
        case Item::BoxRevive1Map2:
            if (Checkpoint() <= 0) SetBoxCollider(true);
            break;
        case Item::TauRevive2Map2:
            // The reverse of the checks above: at checkpoint 0 nothing happens, and from 1 on the
            // object is put back.
            if (Checkpoint() >= 1) RestorePosition();
            break;
        case Item::JesterLookMap3:
            RestorePosition();
            RestoreRotation();
            break;
        case Item::JesterChaiseMap3:
            RestorePosition();
            RestoreRotation();
            // The agent comes back on only after the pose is restored, so it starts from the
            // restored place.
            if (navKangarooMap2) navKangarooMap2->SetEnabled(true);
            break;
        case Item::ButtonMiniGame: {
            SetBoxCollider(true);
            Items* item = obj ? obj->GetComponent<Items>() : nullptr;
            // The button's collider is on again by now; the red texture is put back only if the
            // object has an Items component with a renderer assigned and that material exists.
            if (item && item->changeColorElevator)
                if (auto mat = item->changeColorElevator->material(1)) mat->mainTexture = item->textureRed;
            break;
        }
        case Item::NONE: break;
    }
}

void SavePosItem::DisplayAndHide(bool stage) {
    if (objTransform) objTransform->gameObject()->SetActive(stage);
}

// The names come from the same GAME_ITEM_VALUES list that generates the enum, so a new item is
// added there once. Its values follow list order, so inserting one in the middle renumbers those
// after it.
static void RegisterItem(eng::Registry& r) { r.Enum<Item>("Item", ENG_ENUM_NAMES(Item, GAME_ITEM_VALUES)); }

void RegisterSavePosItem(eng::Registry& r) {
    // The enum is registered ahead of the component because the nameItem field is of that type.
    RegisterItem(r);
    r.Component<SavePosItem>("SavePosItem")
        .Field("localPos", &SavePosItem::localPos)
        .Field("localRot", &SavePosItem::localRot)
        .Field("posSpawn", &SavePosItem::posSpawn)
        .Field("objTransform", &SavePosItem::objTransform)
        .Field("kangarooMovement", &SavePosItem::kangarooMovement)
        .Field("navKangarooMap2", &SavePosItem::navKangarooMap2)
        .Field("nameItem", &SavePosItem::nameItem)
        .Method("DisplayAndHide", &SavePosItem::DisplayAndHide);
}

}  // namespace game
