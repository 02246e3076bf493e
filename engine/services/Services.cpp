#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "engine/services/JsonPreferenceStore.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalAdRevenueAttribution.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAppStateNotifier.h"
#include "engine/services/LocalConsentPlatform.h"
#include "engine/services/LocalMobileAds.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/LocalSocial.h"

namespace eng {

namespace {
Services* g_current = nullptr;
}

Services::Services(ServiceSettings settings, WallTime start)
    : settings_(std::move(settings)),
      alive_(std::make_shared<int>(0)),
      clock_(start),
      presenter_([this] { return clock_.Now(); }) {
    std::error_code ec;
    if (!settings_.dataDirectory.empty()) std::filesystem::create_directories(settings_.dataDirectory, ec);
    if (ec) Log::Error("Services: cannot create " + settings_.dataDirectory.string() + ": " + ec.message());

    network_ = std::make_unique<LocalNetworkReachability>(settings_.offline);
    preferences_ = std::make_unique<JsonPreferenceStore>(settings_.dataDirectory / JsonPreferenceStore::kFileName);
    appState_ = std::make_unique<LocalAppStateNotifier>(MainThreadPoster(alive_));
    mediation_ = std::make_unique<LocalAdMediation>(Context());
    mobileAds_ = std::make_unique<LocalMobileAds>(Context());
    consent_ = std::make_unique<LocalConsentPlatform>(Context(), *preferences_);
    analytics_ = std::make_unique<LocalAnalytics>(Context());
    remote_ = std::make_unique<LocalRemoteConfig>(Context());
    social_ = std::make_unique<LocalSocial>(Context());
    attribution_ = std::make_unique<LocalAdRevenueAttribution>(Context());

    Log::Debug(std::string("Services: started (platform ") + ToString(settings_.platform) +
               (settings_.offline ? ", offline" : "") + (settings_.noFill ? ", no fill" : "") +
               (settings_.adsOff ? ", ads off" : "") + ", viewer " + ToString(settings_.viewer) + ")");
    g_current = this;
}

Services::~Services() {
    // Queued callbacks check this before touching the services.
    alive_.reset();
    analytics_->WaitForDependencyChecks();
    if (g_current == this) g_current = nullptr;
}

Services* Services::Current() { return g_current; }

ServiceContext Services::Context() {
    return ServiceContext{settings_, clock_, timers_, presenter_, MainThreadPoster(alive_),
                          [this] { return network_->Any(); }};
}

void Services::Tick(double unscaledDeltaSeconds) {
    clock_.Advance(unscaledDeltaSeconds);
    timers_.RunDue(clock_.Now());
    presenter_.Tick();
}

NetworkReachability& Services::Network() { return *network_; }
AppStateNotifier& Services::AppState() { return *appState_; }
AdMediation& Services::Mediation() { return *mediation_; }
MobileAds& Services::Ads() { return *mobileAds_; }
ConsentPlatform& Services::Consent() { return *consent_; }
Analytics& Services::AnalyticsSdk() { return *analytics_; }
RemoteConfig& Services::Remote() { return *remote_; }
Social& Services::SocialSdk() { return *social_; }
AdRevenueAttribution& Services::Attribution() { return *attribution_; }
PreferenceStore& Services::DevicePreferences() { return *preferences_; }

std::optional<BannerPosition> Services::VisibleBanner() const { return mediation_->VisibleBanner(); }

void Services::SetOnline(bool online) {
    Log::Debug(std::string("Services: network ") + (online ? "reachable" : "unreachable"));
    network_->SetOnline(online);
}

void Services::SetAppState(eng::AppState state) { appState_->SetState(state); }

void Services::WaitForWorkers() { analytics_->WaitForDependencyChecks(); }

}  // namespace eng
