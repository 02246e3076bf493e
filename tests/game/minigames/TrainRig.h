#pragma once
// The item play world with a train: a track laid along +z that bends east
// after 10 m, a train of carriages on it with a gauge and spinning wheels,
// and the sounds of the ride at their places in the effects table (the
// running sound at its fixed entry 24).
#include <memory>
#include <string>
#include <vector>

#include "../items/ItemRig.h"
#include "engine/path/BezierPath.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"
#include "game/minigames/ControlTrain.h"

namespace playtest {

struct GaugeTextures {
    std::shared_ptr<Texture> red = std::make_shared<Texture>();
    std::shared_ptr<Texture> yellow = std::make_shared<Texture>();
    std::shared_ptr<Texture> green = std::make_shared<Texture>();
};

struct TrainRig : ItemRig {
    GaugeTextures gauge;
    BezierPath* track = nullptr;

    explicit TrainRig(const std::string& name) : ItemRig("train-" + name) {
        while (am->sounds.size() < 24) AddSound("Filler" + std::to_string(am->sounds.size()), 30.0);
        for (const char* n : {"TrainNormalRun", "TrainStart", "TrainImpact", "KangarooColliderTrain"})
            AddSound(n, 30.0);
        GameObject* go = Obj("Track");
        track = go->AddComponent<BezierPath>();
        track->points = {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {5, 0, 15}, {10, 0, 15}, {40, 0, 15}};
        world->FinishConstruction(go);
    }

    bool RunSoundSourcePlaying() const { return am->audioSourceOncePlay[24]->isPlaying(); }

    // `cars` carriages 0.5 m up, `offset` apart; the head (carriage 0) is tagged "Train".
    ControlTrain* Train(const std::string& name, int cars, float offset, float maxSpeed, bool active = true) {
        GameObject* root = Obj(name, nullptr, active);
        auto* train = root->AddComponent<ControlTrain>();
        train->bezierPath = track;
        train->offset = offset;
        train->maxSpeed = maxSpeed;
        for (int i = 0; i < cars; ++i) {
            GameObject* car = Obj(name + "Car" + std::to_string(i), root);
            car->transform()->SetPosition({0, 0.5f, -50});
            if (i == 0) {
                car->SetTag("Train");
                car->AddComponent<BoxCollider>()->isTrigger = true;
            }
            train->toaTau.push_back(car->transform());
        }
        GameObject* wheel = Obj(name + "Wheels", root);
        auto* spin = wheel->AddComponent<TweenAnimation>();
        spin->animationType = TweenAnimationType::LocalRotate;
        spin->endValueV3 = {360, 0, 0};
        spin->loops = -1;
        train->tweenAnimations.push_back(spin);
        train->tweenVisuals.push_back(wheel->AddComponent<TweenVisualManager>());
        GameObject* meter = Obj(name + "Gauge", root);
        auto* renderer = meter->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<Material>());
        train->energy = meter->transform();
        train->meshEnergy = renderer;
        train->textureRed = gauge.red;
        train->textureYellow = gauge.yellow;
        train->textureGreen = gauge.green;
        world->FinishConstruction(root);
        return train;
    }
    std::shared_ptr<Texture> GaugeShown(ControlTrain* t) { return t->meshEnergy->material(0)->mainTexture; }
};

}  // namespace playtest
