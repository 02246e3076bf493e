#pragma once
// The hub of the SDKs: one of each kind, made by the provider the settings
// choose (the local one unless told otherwise), created by the runner and
// ticked once per frame with real (unscaled) seconds. SDK callbacks are posted
// to the main-thread queue and reach game code when the frame loop drains it;
// the one exception is the analytics dependency check, whose continuation runs
// on a worker thread.
#include <memory>
#include <optional>

#include "engine/services/AdMediation.h"
#include "engine/services/AdRevenueAttribution.h"
#include "engine/services/Analytics.h"
#include "engine/services/AppStateNotifier.h"
#include "engine/services/ConsentPlatform.h"
#include "engine/services/FullScreenPresenter.h"
#include "engine/services/MobileAds.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceProviders.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/Social.h"

namespace eng {

class Services {
public:
    // Creates the data directory if needed. The newest hub is the one
    // Current() answers until it is destroyed. A provider the settings name
    // that `providers` does not know is logged and the local one used instead
    // (the runner checks the names before it gets here).
    explicit Services(ServiceSettings settings, WallTime start = std::chrono::system_clock::now());
    Services(ServiceSettings settings, const ServiceProviders& providers,
             WallTime start = std::chrono::system_clock::now());
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services* Current();

    // Advances the services' clock: finishes loads and fetches that are due,
    // and lets the scripted viewer act on what covers the screen.
    void Tick(double unscaledDeltaSeconds);
    double Now() const { return clock_.Now(); }
    const ServiceSettings& Settings() const { return settings_; }
    DevicePlatform Platform() const { return settings_.platform; }

    NetworkReachability& Network();
    AppStateNotifier& AppState();
    AdMediation& Mediation();
    MobileAds& Ads();
    ConsentPlatform& Consent();
    Analytics& AnalyticsSdk();
    RemoteConfig& Remote();
    Social& SocialSdk();
    AdRevenueAttribution& Attribution();
    PreferenceStore& DevicePreferences();

    // What covers the screen, for the window to draw and click.
    FullScreenPresenter& Screen() { return presenter_; }
    std::optional<FullScreenState> FullScreen() const { return presenter_.Current(); }
    std::optional<BannerPosition> VisibleBanner() const;
    // A window answers full-screen ads itself; headless runs use the script.
    void SetInteractive(bool interactive) { presenter_.SetInteractive(interactive); }

    // Runner and test controls.
    void SetOnline(bool online);
    void SetAppState(eng::AppState state);
    // Blocks until running analytics dependency checks have finished.
    void WaitForWorkers();

private:
    ServiceContext Context();
    void MakeSdks(const ServiceProviders& providers);

    ServiceSettings settings_;
    std::shared_ptr<int> alive_;
    ServiceClock clock_;
    ServiceTimers timers_;
    FullScreenPresenter presenter_;
    // The device itself: its network (pulled by the runner or a test) and its
    // preference store. These are the platform's, not an SDK's.
    std::unique_ptr<LocalNetworkReachability> network_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<AppStateNotifier> appState_;
    std::unique_ptr<AdMediation> mediation_;
    std::unique_ptr<MobileAds> mobileAds_;
    std::unique_ptr<ConsentPlatform> consent_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<RemoteConfig> remote_;
    std::unique_ptr<Social> social_;
    std::unique_ptr<AdRevenueAttribution> attribution_;
};

}  // namespace eng
