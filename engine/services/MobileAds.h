#pragma once
// The mobile ads SDK: start-up options and app-open ads. Its consent platform
// and app-state notifier are separate interfaces (ConsentPlatform.h,
// AppStateNotifier.h). Callbacks and ad events reach game code on the main
// thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdTypes.h"
#include "engine/services/ServiceEvent.h"

namespace eng {

struct AdRequest {};

class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;
    // False once shown, destroyed or expired.
    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual std::string GetResponseInfo() const = 0;

    ServiceEvent<AdValue> onAdPaid;
    ServiceEvent<> onAdImpressionRecorded;
    ServiceEvent<> onAdClicked;
    ServiceEvent<> onAdFullScreenContentOpened;
    ServiceEvent<> onAdFullScreenContentClosed;
    ServiceEvent<MobileAdError> onAdFullScreenContentFailed;
};

class MobileAds {
public:
    using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<MobileAdError> error)>;

    virtual ~MobileAds() = default;
    virtual void SetPauseAppWhileFullScreenOnIos(bool on) = 0;
    virtual void SetRaiseAdEventsOnMainThread(bool on) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // The callback gets an ad or an error, never both.
    virtual void LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                               AppOpenLoaded onLoaded) = 0;
};

}  // namespace eng
