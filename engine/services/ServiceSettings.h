#pragma once
// How the local SDKs behave in this run: read from a JSON settings file in the
// data directory, then overridden by the game binary's flags. Values that a
// shipped build would keep in its SDK configuration (the mediation key, the
// app-open unit) live here rather than in code.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/services/AdTypes.h"

namespace eng {

// What the scripted viewer does with a full-screen ad when no window is there
// to click.
enum class ViewerScript { WatchToEnd, CloseEarly, NeverOpen };
// How the scripted user answers the consent form.
enum class ConsentAnswer { Accept, Decline, Error };

const char* ToString(ViewerScript v);
const char* ToString(ConsentAnswer a);

struct ServiceSettings {
    static constexpr const char* kFileName = "services.json";

    // The kinds of SDK a provider can be chosen for (see ServiceProviders.h).
    static constexpr const char* kSdkMediation = "mediation";
    static constexpr const char* kSdkMobileAds = "mobileAds";  // app-open ads, consent, app state
    static constexpr const char* kSdkAnalytics = "analytics";
    static constexpr const char* kSdkRemoteConfig = "remoteConfig";
    static constexpr const char* kSdkSocial = "social";
    static constexpr const char* kSdkAttribution = "attribution";
    static bool IsSdkKind(const std::string& kind);

    std::filesystem::path dataDirectory;

    // SDK configuration.
    std::string mediationAppKey = "b3f9e021";
    std::string appOpenAdUnitId = "local-app-open-0001";
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    std::string mediationPlatformName = "local_mediation";
    std::string attributionSourceId = "local_mediation_sdk";
    std::string adNetworkName = "local_network";
    DevicePlatform platform = DevicePlatform::Android;
    // The provider chosen per SDK kind; a kind not named here is "local".
    std::map<std::string, std::string> providers;
    std::string Provider(const std::string& kind) const;

    // Run switches.
    bool offline = false;  // no network reachability
    bool noFill = false;   // every ad load fails
    bool adsOff = false;   // read by the ad manager, which then shows nothing

    // Values the remote configuration service serves, as text (the SDK parses
    // them on read).
    std::map<std::string, std::string> remoteValues{{"Time_Show_Ads", "60"}, {"isTimeRecallCMP", "120"}};
    double remoteThrottleSeconds = 0.0;  // > 0: the service throttles every fetch for this long
    bool remoteFetchFails = false;

    // Timing of the local services, in real seconds.
    double loadDelaySeconds = 1.0;             // ad loads, fetches, consent updates, SDK start-up
    double adWatchSeconds = 3.0;               // an interstitial or app-open ad runs this long
    double rewardedDurationSeconds = 6.0;      // the reward is earned at the end
    double rewardedCloseAfterSeconds = 3.0;    // the close button of a rewarded video appears
    double earlyCloseSeconds = 1.0;            // when the scripted viewer closes early
    double appOpenExpirySeconds = 4 * 3600.0;  // a loaded app-open ad goes stale

    // The scripted viewer (ignored while a window handles the full-screen UI,
    // except NeverOpen, which makes every full-screen show fail).
    ViewerScript viewer = ViewerScript::WatchToEnd;

    // Consent platform.
    bool consentRequired = true;  // the device is in a region where consent is asked
    ConsentAnswer consentAnswer = ConsentAnswer::Accept;
    bool consentUpdateFails = false;
    std::string consentProviderIds = "2878";  // additional-consent providers listed in the form, dot-separated

    // Revenue the local network reports per impression, in USD.
    double interstitialRevenue = 0.004;
    double rewardedRevenue = 0.012;
    double bannerRevenue = 0.0004;
    long long appOpenValueMicros = 3000;

    // Analytics and social.
    std::string analyticsDependencyStatus = "Available";
    bool analyticsCollectionDefault = true;
    bool socialInitFails = false;

    // Reads <dataDirectory>/services.json when it exists. A missing file gives
    // the defaults; a damaged file or a wrong value is logged and the
    // affected values keep their defaults.
    static ServiceSettings Load(const std::filesystem::path& dataDirectory);
    // Applies one JSON object of settings (the file's text).
    void ApplyJsonText(const std::string& text, const std::string& origin);

    struct CommandLineResult {
        std::vector<std::string> unused;  // arguments this layer does not know
        std::vector<std::string> errors;
    };
    // Consumes the flags of this layer: --offline, --no-fill, --ads-off,
    // --remote KEY=VALUE, --ad-load-delay SECONDS, --viewer watch|close|never,
    // --consent accept|decline|error, --sdk KIND=NAME. "--flag=value" works
    // as well.
    CommandLineResult ApplyCommandLine(const std::vector<std::string>& args);
    static const char* CommandLineHelp();
};

}  // namespace eng
