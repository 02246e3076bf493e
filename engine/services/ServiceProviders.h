#pragma once
// Which implementation stands behind each kind of SDK. The application picks
// one per kind by name when it starts the services: "local" (the SDKs served
// from this machine) unless the settings' "providers" or the --sdk flag name
// another. A real SDK's adapter is one source file with a factory, added to
// the application's table in one line:
//     providers.analytics.Add("vendor", MakeVendorAnalytics);
// Game code only sees the interfaces and never changes for it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdMediation.h"
#include "engine/services/AdRevenueAttribution.h"
#include "engine/services/Analytics.h"
#include "engine/services/AppStateNotifier.h"
#include "engine/services/ConsentPlatform.h"
#include "engine/services/MobileAds.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceContext.h"
#include "engine/services/Social.h"

namespace eng {

struct ServiceSettings;

// What the mobile ads SDK brings along: app-open ads, its consent platform and
// its app-state notifier.
struct MobileAdsSdk {
    std::unique_ptr<MobileAds> ads;
    std::unique_ptr<ConsentPlatform> consent;
    std::unique_ptr<AppStateNotifier> appState;
};

// What a provider gets from the hub; it outlives every SDK made with it.
struct SdkContext {
    ServiceContext services;
    // The device's preference store, where consent platforms leave their strings.
    PreferenceStore& devicePreferences;
};

template <class Sdk>
class SdkProvider {
public:
    using Factory = std::function<std::unique_ptr<Sdk>(const SdkContext&)>;

    void Add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    bool Has(const std::string& name) const { return factories_.count(name) != 0; }
    // Null when no factory has that name.
    std::unique_ptr<Sdk> Make(const std::string& name, const SdkContext& context) const {
        const auto it = factories_.find(name);
        return it == factories_.end() ? nullptr : it->second(context);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, factory] : factories_) names.push_back(name);
        return names;
    }

private:
    std::map<std::string, Factory> factories_;
};

struct ServiceProviders {
    static constexpr const char* kLocal = "local";

    SdkProvider<AdMediation> mediation;
    SdkProvider<MobileAdsSdk> mobileAds;
    SdkProvider<Analytics> analytics;
    SdkProvider<RemoteConfig> remoteConfig;
    SdkProvider<Social> social;
    SdkProvider<AdRevenueAttribution> attribution;

    // Every kind with its local implementation under "local".
    static ServiceProviders Local();

    // One line per choice in the settings that no provider answers to, naming
    // the kind and the names that would do.
    std::vector<std::string> Unknown(const ServiceSettings& settings) const;
};

}  // namespace eng
