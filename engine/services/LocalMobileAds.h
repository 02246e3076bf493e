#pragma once
// App-open ads from the local network: a load takes the configured delay, a
// loaded ad goes stale after the expiry time, and showing one covers the
// screen through the full-screen presenter.
#include "engine/services/MobileAds.h"
#include "engine/services/ServiceContext.h"

namespace eng {

class LocalMobileAds final : public MobileAds {
public:
    // Error codes of the local network, in the SDK's domain.
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;
    static constexpr int kAdExpired = 10;
    static constexpr int kAdReused = 11;
    static constexpr int kAdNotShown = 12;

    explicit LocalMobileAds(ServiceContext context) : ctx_(std::move(context)) {}

    void SetPauseAppWhileFullScreenOnIos(bool on) override;
    void SetRaiseAdEventsOnMainThread(bool on) override;
    void Initialize(std::function<void()> onInitialized) override;
    void LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                       AppOpenLoaded onLoaded) override;

    bool Initialized() const { return initialized_; }

private:
    ServiceContext ctx_;
    bool initialized_ = false;
    int loads_ = 0;
};

}  // namespace eng
