#include "app/SdkProviders.h"

namespace app {

eng::ServiceProviders GameSdkProviders() {
    eng::ServiceProviders providers = eng::ServiceProviders::Local();
    // A real SDK's adapter is one source file with a factory, declared here and
    // added in one line, for example:
    //     providers.analytics.Add("vendor", MakeVendorAnalytics);
    return providers;
}

}  // namespace app
