/*
 * Helpers that act on a train's parts and on the objects left under a room. ThrowOffCarriages
 * hands active carriages to ThrowOff, which spawns a loose body in place of the original and then
 * hides it, so a second call skips carriages that are still hidden. The other two stand alone: one
 * retires the steering wheels, the other empties a parent.
 */
#include "game/minigames/TrainSupport.h"

#include "engine/physics/Rigidbody.h"
#include "game/items/ItemSupport.h"
#include "game/items/SteeringWheelMap2.h"
#include "game/minigames/ControlTrain.h"

namespace game {

namespace {

// The knock is always straight back along the world, whatever way the train faces.
constexpr float kKnock = 50.0f;
const Vector3 kKnockDirection{0.0f, 0.0f, -1.0f};

void ThrowOff(GameObject* car, const std::shared_ptr<Template>& looseTemplate, Transform* parentRoom) {
    if (looseTemplate) {
        GameObject* loose =
            Instantiate(looseTemplate, car->transform()->position(), Quaternion::identity(), parentRoom);
        Rigidbody* body = loose ? loose->GetComponentInChildren<Rigidbody>() : nullptr;
        // An impulse is divided by mass, so a body of mass 10 gains 5 units of speed along -z.
        if (body) body->AddForce(kKnockDirection * kKnock, ForceMode::Impulse);
    }
    // Runs without a template too: the carriage then just disappears.
    car->SetActive(false);
}

}  // namespace

void ThrowOffCarriages(const std::vector<Ref<GameObject>>& cars, const std::shared_ptr<Template>& looseTemplate,
                       Transform* parentRoom) {
    for (const auto& car : cars)
        if (car && car->activeSelf()) ThrowOff(car.get(), looseTemplate, parentRoom);
}

void DisarmSteeringWheels(ControlTrain* train) {
    if (!train) return;
    for (const auto& wheel : train->steeringWheelMap2s) {
        if (!wheel) continue;
        wheel->gameObject()->SetTag(kUntaggedTag);
        SetIndicator(wheel->changeColorElevator.get(), 0, wheel->textureBlack);
    }
}

void DestroyChildren(Transform* parentRoom) {
    if (!parentRoom) return;
    // A copy: destruction is deferred, but the list must not change under us either way.
    World* world = World::Current();
    if (!world) return;
    const std::vector<Transform*> children = parentRoom->children();
    for (Transform* child : children) world->Destroy(child->gameObject());
}

}  // namespace game
