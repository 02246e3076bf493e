/*
 * Fills the table of local SDK factories and checks the configured choices against such a table.
 * Local only registers factories; an SDK is built when Make runs one, so each lambda takes what it
 * needs from the SdkContext it is given. Unknown lets a caller report a bad name before Make would
 * return null for it.
 */
#include "engine/services/ServiceProviders.h"

#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalAdRevenueAttribution.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAppStateNotifier.h"
#include "engine/services/LocalConsentPlatform.h"
#include "engine/services/LocalMobileAds.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/services/LocalSocial.h"
#include "engine/services/ServiceSettings.h"

namespace eng {

ServiceProviders ServiceProviders::Local() {
    ServiceProviders p;
    p.mediation.Add(kLocal, [](const SdkContext& c) { return std::make_unique<LocalAdMediation>(c.services); });
    // One name selects ads, consent and app state together, because this factory builds all three
    // as a bundle.
    p.mobileAds.Add(kLocal, [](const SdkContext& c) {
        auto sdk = std::make_unique<MobileAdsSdk>();
        sdk->ads = std::make_unique<LocalMobileAds>(c.services);
        sdk->consent = std::make_unique<LocalConsentPlatform>(c.services, c.devicePreferences);
        sdk->appState = std::make_unique<LocalAppStateNotifier>(c.services.poster);
        return sdk;
    });
    p.analytics.Add(kLocal, [](const SdkContext& c) { return std::make_unique<LocalAnalytics>(c.services); });
    p.remoteConfig.Add(kLocal, [](const SdkContext& c) { return std::make_unique<LocalRemoteConfig>(c.services); });
    p.social.Add(kLocal, [](const SdkContext& c) { return std::make_unique<LocalSocial>(c.services); });
    p.attribution.Add(kLocal,
                      [](const SdkContext& c) { return std::make_unique<LocalAdRevenueAttribution>(c.services); });
    return p;
}

namespace {

template <class Sdk>
void CheckChoice(const SdkProvider<Sdk>& provider, const char* kind, const ServiceSettings& settings,
                 std::vector<std::string>& out) {
    // A kind without a setting reads as "local", so a table lacking that name is reported even
    // when nothing was configured.
    const std::string name = settings.Provider(kind);
    if (provider.Has(name)) return;
    std::string known;
    // The separator is left out while the list is empty, so two names read "local, vendor"; they
    // come from a map and are therefore sorted.
    for (const std::string& n : provider.Names()) known += (known.empty() ? "" : ", ") + n;
    out.push_back(std::string("no ") + kind + " SDK named \"" + name + "\" (available: " + known + ")");
}

}  // namespace

std::vector<std::string> ServiceProviders::Unknown(const ServiceSettings& settings) const {
    std::vector<std::string> out;
    CheckChoice(mediation, ServiceSettings::kSdkMediation, settings, out);
    CheckChoice(mobileAds, ServiceSettings::kSdkMobileAds, settings, out);
    CheckChoice(analytics, ServiceSettings::kSdkAnalytics, settings, out);
    CheckChoice(remoteConfig, ServiceSettings::kSdkRemoteConfig, settings, out);
    CheckChoice(social, ServiceSettings::kSdkSocial, settings, out);
    CheckChoice(attribution, ServiceSettings::kSdkAttribution, settings, out);
    return out;
}

}  // namespace eng
