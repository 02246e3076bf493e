#pragma once
// What the track zones share: throwing a carriage off the track, and taking
// the steering wheels of a train out of use.
#include <memory>
#include <vector>

#include "engine/content/Content.h"
#include "game/common/Engine.h"

namespace game {

class ControlTrain;

// Every active object of `cars` is replaced by a loose copy of `looseTemplate`
// under `parentRoom`, knocked backwards.
void ThrowOffCarriages(const std::vector<Ref<GameObject>>& cars, const std::shared_ptr<Template>& looseTemplate,
                       Transform* parentRoom);

// The wheels of `train` are no longer offered and show black.
void DisarmSteeringWheels(ControlTrain* train);

// Destroys every child of `parentRoom`.
void DestroyChildren(Transform* parentRoom);

}  // namespace game
