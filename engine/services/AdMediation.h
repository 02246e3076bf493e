#pragma once
// The ad mediation SDK: interstitials, rewarded videos, banners and the
// impression data of every ad shown. Events reach their handlers on the main
// thread.
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdTypes.h"
#include "engine/services/ServiceEvent.h"

namespace eng {

struct BannerEvents {
    ServiceEvent<AdInfo> loaded;
    ServiceEvent<AdError> loadFailed;
    ServiceEvent<AdInfo> clicked;
    ServiceEvent<AdInfo> screenPresented;
    ServiceEvent<AdInfo> screenDismissed;
    ServiceEvent<AdInfo> leftApplication;
};

struct InterstitialEvents {
    ServiceEvent<AdInfo> ready;
    ServiceEvent<AdError> loadFailed;
    ServiceEvent<AdInfo> opened;
    ServiceEvent<AdInfo> closed;
    ServiceEvent<AdInfo> showSucceeded;
    ServiceEvent<AdError, AdInfo> showFailed;
    ServiceEvent<AdInfo> clicked;
};

struct RewardedEvents {
    ServiceEvent<AdInfo> ready;
    ServiceEvent<AdError> loadFailed;
    ServiceEvent<AdInfo> opened;
    ServiceEvent<AdInfo> closed;
    ServiceEvent<AdPlacement, AdInfo> rewarded;
    ServiceEvent<AdError, AdInfo> showFailed;
    ServiceEvent<AdInfo> clicked;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    // Start-up.
    virtual void SetClientSideCallbacks(bool on) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void SetNetworkStateTracking(bool on) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    // Banner.
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    // Interstitial.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    // Rewarded video.
    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // Where a banner is on screen now, if anywhere: the window draws the local
    // one; an SDK that draws its own reports it so the window leaves it room.
    virtual std::optional<BannerPosition> VisibleBanner() const = 0;

    ServiceEvent<> initCompleted;
    // Null when the impression carries no data.
    ServiceEvent<std::shared_ptr<const ImpressionData>> impressionData;
    BannerEvents banner;
    InterstitialEvents interstitial;
    RewardedEvents rewarded;
};

}  // namespace eng
