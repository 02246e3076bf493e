#pragma once
// A world with the local SDKs behind it, driven as the game binary drives
// them: the services' clock first, then the world's frame.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../DataDir.h"
#include "engine/core/MainThread.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/ServiceProviders.h"
#include "engine/services/Services.h"
#include "game/flow/GameController.h"
#include "game/services/ManagerAds.h"

struct ServicesRig {
    DataDir dir;
    eng::ServiceSettings settings;
    eng::ServiceProviders providers = eng::ServiceProviders::Local();
    std::unique_ptr<eng::Services> hub;  // outlives the world: declared first
    std::unique_ptr<eng::World> world;
    game::ManagerAds* ads = nullptr;
    game::GameController* controller = nullptr;
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit ServicesRig(const std::string& name) : dir(name) {
        eng::Log::Clear();
        eng::MainThread::Clear();
        settings.dataDirectory = dir.path;
        settings.loadDelaySeconds = 0.5;
        // Consent has its own tests; elsewhere it would hold the game frozen.
        settings.platform = eng::DevicePlatform::Other;
    }
    ~ServicesRig() {
        world.reset();
        if (hub) hub->WaitForWorkers();
        eng::MainThread::Clear();
    }

    // The services and an empty world; no ad manager yet.
    void StartServices() {
        hub = std::make_unique<eng::Services>(settings, providers);
        world = std::make_unique<eng::World>();
        world->MakeCurrent();
    }
    // The services, the world and an ad manager that has had its first frame.
    void Boot() {
        StartServices();
        ads = world->CreateGameObject("ManagerAds")->AddComponent<game::ManagerAds>();
        Step();
    }
    // A new start of the app on the same device: the world and the services
    // go, the stores are read afresh, and the ad manager boots again.
    void Restart() {
        world.reset();
        hub->WaitForWorkers();
        hub.reset();
        eng::MainThread::Clear();
        dir.Restart();
        controller = nullptr;
        Boot();
    }
    void Step(float dt = kFrame) {
        hub->Tick(dt);
        world->Step(dt);
    }
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) Step();
    }
    void SetInGame(bool inGame) {
        if (!controller) controller = world->CreateGameObject("GameController")->AddComponent<game::GameController>();
        controller->inGame = inGame;
    }
    eng::LocalAdMediation& mediation() { return static_cast<eng::LocalAdMediation&>(hub->Mediation()); }

    // The analytics events recorded so far, as (name, parameters) pairs.
    std::vector<nlohmann::ordered_json> Events() const {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(dir.path / eng::LocalAnalytics::kFileName);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : Events()) names.push_back(e["name"].get<std::string>());
        return names;
    }
    int CountEvent(const std::string& name) const {
        int n = 0;
        for (const auto& e : EventNames()) n += e == name;
        return n;
    }
};
