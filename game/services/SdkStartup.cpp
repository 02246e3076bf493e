#include "game/services/SdkStartup.h"

#include "engine/services/Services.h"
#include "game/common/Engine.h"

namespace game {

void StartAnalyticsAndSocial() {
    Services* s = Services::Current();
    if (!s) return;

    // The hub waits for running checks before it goes away, so the SDK
    // outlives this continuation. It runs on a worker thread: it may only
    // switch collection on and log.
    Analytics& analytics = s->AnalyticsSdk();
    analytics.CheckAndFixDependencies([&analytics](DependencyStatus status) {
        analytics.SetAnalyticsCollectionEnabled(true);
        if (status != DependencyStatus::Available)
            Log::Error(std::string("Could not resolve all analytics dependencies: ") + ToString(status));
    });

    Social& social = s->SocialSdk();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init(
        [] {
            Services* hub = Services::Current();
            if (!hub) return;
            if (hub->SocialSdk().IsInitialized()) hub->SocialSdk().ActivateApp();
            else Log::Debug("Failed to initialize the social SDK");
        },
        [](bool gameShown) {
            if (World::Current()) Time::SetTimeScale(gameShown ? 1.0f : 0.0f);
        });
}

}  // namespace game
