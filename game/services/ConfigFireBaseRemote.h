#pragma once
// Fetches the remote ad settings once per start of the game scene and writes
// them into the ad manager; without a network it writes fixed fallbacks.
#include "engine/services/Analytics.h"
#include "game/common/Engine.h"

namespace eng {
struct ServiceTask;
}  // namespace eng

namespace game {

class ConfigFireBaseRemote : public Component {
public:
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    // Fallbacks written when the device has no network on the first frame.
    static constexpr float kOfflineTimeShowAds = 10.0f;
    static constexpr float kOfflineTimeRecallCMP = 120.0f;
    static constexpr float kFetchDelaySeconds = 2.0f;

    void Start() override;

    void DelayGetData();
    void FetchDataAsync();
    void FetchComplete(const ServiceTask& fetchTask);
    void ShowData();

private:
    Sequence IeDelayGetData();
};

}  // namespace game
