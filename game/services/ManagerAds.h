#pragma once
// The one way the game shows advertising: interstitials paced by play time,
// rewarded videos that pay out through a callback, the banner, app-open ads
// and the consent check that decides how ads are requested. Lives on an
// object of the loading scene that survives scene loads.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdTypes.h"
#include "engine/services/AppStateNotifier.h"
#include "engine/services/ConsentPlatform.h"
#include "engine/services/MobileAds.h"
#include "engine/services/ServiceEvent.h"
#include "game/common/Engine.h"

namespace eng {
class Services;
}  // namespace eng

namespace game {

class ManagerAds : public Component {
public:
    static inline ManagerAds* ins = nullptr;

    // The mediation key comes from the services' settings when left empty
    // here; it is never written to the log.
    std::string appKeyAndroid;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    std::string appKey;
    bool interstitialIsCountingDown = false;
    std::function<void()> OnInterstitialClosed;
    std::function<void(bool)> OnCompleteRewardMethod;
    bool checkShowFull = false;
    float timeShowAdsInGame = 0.0f;  // play time left before an interstitial may be offered
    float timeShowAds = 60.0f;       // the interstitial interval
    bool checkNotShowAds = false;    // advertising switched off
    int countLoadRewardVideo = 0;
    int countLoadInterside = 0;
    int countLoadBanner = 0;

    // App-open ads and consent.
    ScreenOrientation screenOrientation = ScreenOrientation::LandscapeLeft;
    std::string _adUnitId;        // from the services' settings when left empty
    ServiceEvent<> closeOpenAds;  // run when an app-open ad closes
    std::shared_ptr<AppOpenAd> appOpenAd;
    Coroutine m_corReLoadOpenAds;
    int countLoadOpenAds = 0;
    float timeRecallCMP_Admob = 0.0f;
    Coroutine m_corCheckShowCMP_Admob;

    // True from the moment an app-open ad's screen opens until it closes; lets
    // the loading scene tell an ad on screen from one that never opened.
    bool appOpenAdOnScreen = false;

    // Retries after failures stop once a counter has passed this.
    static constexpr int kMaxRetryCount = 10;

    ManagerAds();
    ~ManagerAds() override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ShowInterstitial(std::function<void()> callback = {});
    // Starts a play-time countdown on this manager (it outlives the map).
    void CheckShowAds();
    Sequence IeCheckShowAds();
    Sequence CountDownTime();
    void ShowRewarded(std::function<void(bool)> callback);

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void LoadInterstitial();
    void LoadRewardedAd();
    void InitLoadAds(bool isConsent);
    void InitLoadingAds();

    void LoadAppOpenAd();
    void ShowAppOpenAd();
    bool IsAdAvailable() const;
    void ReLoadAdOpen();
    Sequence IeReLoadAdOpen();
    void OnAppStateChanged(AppState state);

    void StarCMP_Admob();
    bool isCMPConsent() const;
    void ResetCMP_Admob();
    void OnConsentInfoUpdated(std::optional<FormError> error);
    void CheckShowCMP_Admob();
    void StopCheckShowCMP_Admob();
    Sequence IeCheckShowCMP_Admob();

private:
    struct Subscriptions;

    void OnImpressionData(const std::shared_ptr<const ImpressionData>& data);
    void OnAppOpenAdLoaded(std::shared_ptr<AppOpenAd> ad, std::optional<MobileAdError> error);
    void RegisterAppOpenHandlers(AppOpenAd& ad);
    // What the stored consent string says: whether the player has answered
    // (a well-formed string is stored) and whether the answer is consent for
    // the mediation partner.
    struct CMPAnswer {
        bool answered = false;
        bool consent = false;
    };
    CMPAnswer ReadCMPAnswer(bool log) const;
    bool HasCMPAnswer() const;
    void FreezeForConsentForm();
    void UnfreezeAfterConsentForm();
    void OnConsentFormDismissed(std::optional<FormError> error);
    void SubscribeMediation();
    void SubscribeBanner();
    void SubscribeInterstitial();
    void SubscribeRewarded();
    void Unsubscribe();
    void StopWalking();
    void SendEvent(const char* name);
    // The running services, or null when the game runs without them.
    Services* sdk() const;

    std::unique_ptr<Subscriptions> subscriptions_;
    Services* subscribedTo_ = nullptr;
    int appStateSubscription_ = 0;
    bool consentFormFroze_ = false;  // this manager set the time scale to 0 for the form
};

}  // namespace game
