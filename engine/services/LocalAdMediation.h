#pragma once
// The mediation SDK served from this machine: loads take the configured delay
// and then fill, or fail when the run has no fill or no network; shows cover
// the screen through the full-screen presenter.
#include <functional>
#include <optional>
#include <vector>

#include "engine/services/AdMediation.h"
#include "engine/services/ServiceContext.h"

namespace eng {

class LocalAdMediation final : public AdMediation {
public:
    // Error codes the local network reports.
    static constexpr int kNoFill = 509;
    static constexpr int kNoInternet = 520;
    static constexpr int kNotReady = 524;
    static constexpr int kShowFailed = 525;
    static constexpr int kInitFailed = 508;

    explicit LocalAdMediation(ServiceContext context) : ctx_(std::move(context)) {}

    void SetClientSideCallbacks(bool on) override;
    void ValidateIntegration() override;
    void Init(const std::string& appKey) override;
    void SetNetworkStateTracking(bool on) override;
    void SetConsent(bool consent) override;
    void OnApplicationPause(bool paused) override;

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;

    void LoadRewardedVideo() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;

    // The banner strip while one is loaded and shown.
    std::optional<BannerPosition> VisibleBanner() const override;
    std::optional<bool> Consent() const { return consent_; }
    bool Initialized() const { return initialized_; }

private:
    enum class LoadState { Idle, Loading, Ready };
    struct Format {
        LoadState state = LoadState::Idle;
        int timer = 0;
    };

    AdInfo MakeInfo(const char* unit, const char* placement, double revenue) const;
    std::optional<AdError> LoadOutcome() const;
    // Runs a load now, or at Init when the SDK is not started yet.
    void WhenInitialized(std::function<void()> start);
    void StartLoad(Format& format, std::function<void()> onReady, std::function<void(AdError)> onFailed);
    void RaiseImpression(const AdInfo& info);
    bool RefuseShow(const char* sdkFormat, Format& format, std::function<void(AdError)> fail);

    ServiceContext ctx_;
    bool initialized_ = false;
    bool initFailed_ = false;
    std::vector<std::function<void()>> waitingForInit_;
    std::optional<bool> consent_;
    int impressionCount_ = 0;

    Format interstitialLoad_;
    Format rewardedLoad_;
    Format bannerLoad_;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    bool bannerHidden_ = false;
    bool bannerImpressionSent_ = false;
};

}  // namespace eng
