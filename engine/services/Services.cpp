/*
 * Owns one object per SDK kind for a run, plus the clock, timers, presenter, network state and
 * preference store they share. Construction prepares the data directory, then the network and
 * preferences, then the SDKs, which are all made from one context over that shared state. Each
 * frame, Tick moves the clock and then lets due timers and the presenter act on the new time.
 * Destruction expires the token that posted callbacks check and waits for analytics checks before
 * the members go.
 */
#include "engine/services/Services.h"

#include "engine/core/Log.h"
#include "engine/services/JsonPreferenceStore.h"
#include "engine/services/KeyValuePreferenceStore.h"

namespace eng {

namespace {
// The hub constructed last, not owned. Destroying that hub sets this to null; an older hub that is
// still alive does not become current again.
Services* g_current = nullptr;

// The SDK the settings choose for one kind, or the local one when no provider
// has that name.
template <class Sdk>
std::unique_ptr<Sdk> Make(const SdkProvider<Sdk>& chosen, const SdkProvider<Sdk>& local, const char* kind,
                          const ServiceSettings& settings, const SdkContext& context) {
    const std::string name = settings.Provider(kind);
    // A null result means the provider has no SDK of that name, and only then is the local one
    // made.
    if (auto sdk = chosen.Make(name, context)) return sdk;
    Log::Error(std::string("Services: no ") + kind + " SDK named \"" + name + "\"; using the local one");
    return local.Make(ServiceProviders::kLocal, context);
}

// On iOS the consent platform writes the user defaults the engine's key-value
// store reads; elsewhere it has a preference file of its own.
std::unique_ptr<PreferenceStore> DevicePreferenceStore(const ServiceSettings& settings) {
    if (settings.platform == DevicePlatform::Ios)
        return std::make_unique<KeyValuePreferenceStore>(settings.dataDirectory.string());
    return std::make_unique<JsonPreferenceStore>(settings.dataDirectory / JsonPreferenceStore::kFileName);
}

}  // namespace

Services::Services(ServiceSettings settings, WallTime start)
    : Services(std::move(settings), ServiceProviders::Local(), start) {}

// The presenter asks the clock through a lambda, so it sees the time as Tick advances it and not
// the start time.
Services::Services(ServiceSettings settings, const ServiceProviders& providers, WallTime start)
    : settings_(std::move(settings)),
      alive_(std::make_shared<int>(0)),
      clock_(start),
      presenter_([this] { return clock_.Now(); }) {
    // An empty directory setting skips the creation. A failure is logged and construction goes on.
    std::error_code ec;
    if (!settings_.dataDirectory.empty()) std::filesystem::create_directories(settings_.dataDirectory, ec);
    if (ec) Log::Error("Services: cannot create " + settings_.dataDirectory.string() + ": " + ec.message());

    // Network and preferences come before MakeSdks, because the context given to the SDKs refers
    // to both.
    network_ = std::make_unique<LocalNetworkReachability>(settings_.offline);
    preferences_ = DevicePreferenceStore(settings_);
    MakeSdks(providers);

    Log::Debug(std::string("Services: started (platform ") + ToString(settings_.platform) +
               (settings_.offline ? ", offline" : "") + (settings_.noFill ? ", no fill" : "") +
               (settings_.adsOff ? ", ads off" : "") + ", viewer " + ToString(settings_.viewer) + ")");
    // Set last, so a constructor that throws leaves the earlier hub current.
    g_current = this;
}

Services::~Services() {
    // Queued callbacks check this before touching the services.
    alive_.reset();
    // Waits here, while the other services still exist; the members are destroyed after this body
    // ends.
    analytics_->WaitForDependencyChecks();
    // A newer hub may have taken over, and its registration must stay.
    if (g_current == this) g_current = nullptr;
}

// Each kind falls back by itself, so one unknown provider name does not affect the other SDKs.
void Services::MakeSdks(const ServiceProviders& providers) {
    const ServiceProviders local = ServiceProviders::Local();
    const SdkContext context{Context(), *preferences_};
    const ServiceSettings& s = settings_;
    mediation_ = Make(providers.mediation, local.mediation, ServiceSettings::kSdkMediation, s, context);
    auto mobile = Make(providers.mobileAds, local.mobileAds, ServiceSettings::kSdkMobileAds, s, context);
    // The three parts are replaced together, so they come from one provider. An SDK with ads but
    // no consent platform is dropped whole.
    if (!mobile->ads || !mobile->consent || !mobile->appState) {
        Log::Error(
            "Services: the mobile ads SDK came without its ads, consent platform or app-state notifier; "
            "using the local one");
        mobile = local.mobileAds.Make(ServiceProviders::kLocal, context);
    }
    mobileAds_ = std::move(mobile->ads);
    consent_ = std::move(mobile->consent);
    appState_ = std::move(mobile->appState);
    analytics_ = Make(providers.analytics, local.analytics, ServiceSettings::kSdkAnalytics, s, context);
    remote_ = Make(providers.remoteConfig, local.remoteConfig, ServiceSettings::kSdkRemoteConfig, s, context);
    social_ = Make(providers.social, local.social, ServiceSettings::kSdkSocial, s, context);
    attribution_ = Make(providers.attribution, local.attribution, ServiceSettings::kSdkAttribution, s, context);
}

Services* Services::Current() { return g_current; }

ServiceContext Services::Context() {
    // Reachability is asked at the moment of each call, so a later SetOnline is seen by SDKs that
    // already hold the context.
    return ServiceContext{
        settings_, clock_, timers_, presenter_, MainThreadPoster(alive_), [this] { return network_->Any(); }};
}

// The clock must move first: at 0.99 with a step of 0.02, a timer due at 1.0 runs in this frame
// and not the next.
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
