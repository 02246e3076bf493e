/*
 * Swings two wings to local yaw 90 and -90 over 1 s when something tagged as a train enters the
 * trigger, then turns its own collider off so that the swing starts only once. Either wing may be
 * unset; the other still opens.
 */
#include "game/minigames/BoxOpenRoadTrain.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {
constexpr float kSwing = 1.0f;
}  // namespace

void BoxOpenRoadTrain::OnTriggerEnter(Collider& other) {
    if (!other.gameObject()->CompareTag(PreConsts::TAG_TRAIN)) return;
    if (road1) DOLocalRotate(road1.get(), Vector3{0.0f, 90.0f, 0.0f}, kSwing).SetEase(Ease::Linear);
    if (road2) DOLocalRotate(road2.get(), Vector3{0.0f, -90.0f, 0.0f}, kSwing).SetEase(Ease::Linear);
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
}

void RegisterBoxOpenRoadTrain(Registry& r) {
    r.Component<BoxOpenRoadTrain>("BoxOpenRoadTrain")
        .Field("road1", &BoxOpenRoadTrain::road1)
        .Field("road2", &BoxOpenRoadTrain::road2);
}

}  // namespace game
