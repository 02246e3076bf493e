/*
 * Throws the listed objects off the train when a monster enters the trigger. Its own collider goes
 * off first, so one ramming counts once; then the sound plays and ThrowOffCarriages takes over.
 */
#include "game/minigames/BoxTrainColliderEnemy.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/enemies/KangarooSupport.h"
#include "game/items/ItemSupport.h"
#include "game/minigames/TrainSupport.h"
#include "game/storage/PreConsts.h"

namespace game {

void BoxTrainColliderEnemy::OnTriggerEnter(Collider& other) {
    // An empty list returns before the collider is touched, so the trigger stays armed.
    if (!kangaroo::IsMonster(other) || trainsCarParent.empty()) return;
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
    PlaySound(PreConsts::AUDIO_KangarooColliderTrain);
    ThrowOffCarriages(trainsCarParent, trainCarTemplate, parentRoom.get());
}

void RegisterBoxTrainColliderEnemy(Registry& r) {
    r.Component<BoxTrainColliderEnemy>("BoxTrainColliderEnemy")
        .Field("trainCarTemplate", &BoxTrainColliderEnemy::trainCarTemplate)
        .Field("trainsCarParent", &BoxTrainColliderEnemy::trainsCarParent)
        .Field("parentRoom", &BoxTrainColliderEnemy::parentRoom);
}

}  // namespace game
