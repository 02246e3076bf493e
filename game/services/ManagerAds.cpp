#include "game/services/ManagerAds.h"

#include <sstream>

#include "engine/content/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/services/FirebaseLog.h"
#include "game/services/SdkStartup.h"
#include "game/storage/PreConsts.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// The additional-consent provider the game looks for in the consent string.
constexpr const char* kConsentProviderId = "2878";
// Interval of the consent re-check until the remote configuration sets one.
constexpr float kDefaultRecallCMPSeconds = 120.0f;
constexpr float kAppOpenRetryDelaySeconds = 2.0f;

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string ParametersText(const std::vector<EventParameter>& parameters) {
    std::string text = "[";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i) text += ", ";
        text += parameters[i].name + "=";
        std::visit(
            [&text](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) text += v;
                else text += Number(static_cast<double>(v));
            },
            parameters[i].value);
    }
    return text + "]";
}

}  // namespace

// Undo actions for every SDK event handler this manager added.
struct ManagerAds::Subscriptions {
    std::vector<std::function<void()>> undo;

    template <class E, class F>
    void Add(E& event, F handler) {
        const int id = event.Subscribe(std::move(handler));
        undo.push_back([&event, id] { event.Unsubscribe(id); });
    }
};

ManagerAds::ManagerAds() = default;
ManagerAds::~ManagerAds() = default;

Services* ManagerAds::sdk() const { return Services::Current(); }

// --- Start-up ---------------------------------------------------------------

void ManagerAds::Awake() {
    ins = this;
    world().DontDestroyOnLoad(gameObject());
    Services* s = sdk();
    if (!s) return;
    const ServiceSettings& settings = s->Settings();
    if (appKeyAndroid.empty()) appKeyAndroid = settings.mediationAppKey;
    if (_adUnitId.empty()) _adUnitId = settings.appOpenAdUnitId;
    screenOrientation = settings.orientation;
    bannerPosition = settings.bannerPosition;
    if (settings.adsOff) checkNotShowAds = true;
    s->Ads().SetPauseAppWhileFullScreenOnIos(true);
    s->Ads().SetRaiseAdEventsOnMainThread(true);

    subscriptions_ = std::make_unique<Subscriptions>();
    subscribedTo_ = s;
    Ref<ManagerAds> self(this);
    subscriptions_->Add(s->AppState().applicationPaused, [self](const bool& paused) {
        if (self) self->OnApplicationPause(paused);
    });
}

void ManagerAds::OnEnable() { StartAnalyticsAndSocial(); }

void ManagerAds::Start() {
    appKey = appKeyAndroid;
    StarCMP_Admob();
}

void ManagerAds::OnDestroy() {
    Unsubscribe();
    if (ins == this) ins = nullptr;
}

void ManagerAds::Unsubscribe() {
    // The handlers live in the services; only touch them while those are alive.
    if (subscriptions_ && subscribedTo_ == sdk()) {
        for (auto& undo : subscriptions_->undo) undo();
    }
    subscriptions_.reset();
    subscribedTo_ = nullptr;
}

void ManagerAds::OnApplicationPause(bool paused) {
    Log::Debug(std::string("ManagerAds: application ") + (paused ? "paused" : "resumed"));
    if (Services* s = sdk()) s->Mediation().OnApplicationPause(paused);
}

void ManagerAds::InitLoadAds(bool isConsent) {
    Services* s = sdk();
    if (!s || !subscriptions_ || subscribedTo_ != s) {
        Log::Debug("AdsManager : Start");
        Log::Warning("ManagerAds: no ad services in this run");
        return;
    }
    Ref<ManagerAds> self(this);
    s->Ads().Initialize([self] {
        ManagerAds* m = self.get();
        Services* hub = Services::Current();
        if (!m || !hub || m->appStateSubscription_) return;
        m->appStateSubscription_ = 1;
        m->subscriptions_->Add(hub->AppState().appStateChanged, [self](const AppState& state) {
            if (self) self->OnAppStateChanged(state);
        });
    });
    Log::Debug("AdsManager : Start");

    AdMediation& mediation = s->Mediation();
    mediation.SetClientSideCallbacks(true);
    mediation.ValidateIntegration();
    mediation.Init(appKey);
    mediation.SetNetworkStateTracking(true);
    SubscribeMediation();
    mediation.SetConsent(isConsent);

    SubscribeBanner();
    LoadBanner();
    HideBanner();
    SubscribeInterstitial();
    LoadInterstitial();
    SubscribeRewarded();
    LoadRewardedAd();
}

void ManagerAds::InitLoadingAds() {
    LoadAppOpenAd();
    LoadBanner();
    LoadRewardedAd();
    LoadInterstitial();
}

void ManagerAds::SubscribeMediation() {
    AdMediation& mediation = sdk()->Mediation();
    subscriptions_->Add(mediation.initCompleted, [] { Log::Debug("ManagerAds: mediation initialisation completed"); });
    subscriptions_->Add(mediation.impressionData, [this](const std::shared_ptr<const ImpressionData>& data) {
        Services* s = sdk();
        if (!s) return;
        const ServiceSettings& settings = s->Settings();
        const double revenue = data && data->revenue ? *data->revenue : 0.0;
        if (data) {
            s->Attribution().TrackAdRevenue({settings.attributionSourceId, revenue, "USD", data->adNetwork,
                                             data->adUnit, data->placement});
        }
        Log::Debug("ManagerAds: impression data: " + (data ? data->ToString() : std::string("none")));
        if (!data) return;
        const std::vector<EventParameter> parameters{
            {"ad_platform", settings.mediationPlatformName},
            {"ad_source", data->adNetwork},
            {"ad_unit_name", data->adUnit},
            {"ad_format", data->instanceName},
            {"currency", std::string("USD")},
            {"value", static_cast<double>(static_cast<float>(revenue))},
        };
        s->AnalyticsSdk().LogEvent("ad_impression", parameters);
        Log::Error("Revenue: " + Number(revenue));
        Log::Error("AdParameters: " + ParametersText(parameters));
        Log::Debug("ManagerAds: impression " + data->ToString());
        Log::Debug("ManagerAds: impression data " + data->allData);
    });
}

// --- Banner -----------------------------------------------------------------

void ManagerAds::SubscribeBanner() {
    BannerEvents& e = sdk()->Mediation().banner;
    auto log = [](const char* what) {
        return [what](const AdInfo& info) { Log::Debug(std::string("ManagerAds: banner ") + what + ": " + info.ToString()); };
    };
    subscriptions_->Add(e.loaded, log("loaded"));
    subscriptions_->Add(e.clicked, log("clicked"));
    subscriptions_->Add(e.screenPresented, log("screen presented"));
    subscriptions_->Add(e.screenDismissed, log("screen dismissed"));
    subscriptions_->Add(e.leftApplication, log("left application"));
    subscriptions_->Add(e.loadFailed, [this](const AdError& error) {
        Log::Debug("ManagerAds: banner load failed: " + error.ToString());
        if (countLoadBanner <= kMaxRetryCount) {
            ++countLoadBanner;
            LoadBanner();
        }
    });
}

void ManagerAds::LoadBanner() {
    if (Services* s = sdk()) s->Mediation().LoadBanner(BannerSize::Banner, bannerPosition);
}

void ManagerAds::ShowBanner() {
    if (Services* s = sdk()) s->Mediation().DisplayBanner();
}

void ManagerAds::HideBanner() {
    if (Services* s = sdk()) s->Mediation().HideBanner();
}

void ManagerAds::DestroyBanner() {
    if (Services* s = sdk()) s->Mediation().DestroyBanner();
}

// --- Interstitial -----------------------------------------------------------

void ManagerAds::SubscribeInterstitial() {
    InterstitialEvents& e = sdk()->Mediation().interstitial;
    auto log = [](const char* what) {
        return [what](const AdInfo& info) {
            Log::Debug(std::string("ManagerAds: interstitial ") + what + ": " + info.ToString());
        };
    };
    subscriptions_->Add(e.ready, log("ready"));
    subscriptions_->Add(e.opened, log("opened"));
    subscriptions_->Add(e.showSucceeded, log("show succeeded"));
    subscriptions_->Add(e.clicked, log("clicked"));
    subscriptions_->Add(e.showFailed, [](const AdError& error, const AdInfo& info) {
        Log::Debug("ManagerAds: interstitial show failed: " + error.ToString() + " " + info.ToString());
    });
    subscriptions_->Add(e.loadFailed, [this](const AdError& error) {
        Log::Debug("ManagerAds: interstitial load failed: " + error.ToString());
        if (countLoadInterside <= kMaxRetryCount) {
            ++countLoadInterside;
            LoadInterstitial();
        }
    });
    subscriptions_->Add(e.closed, [this](const AdInfo& info) {
        Log::Debug("ManagerAds: interstitial closed: " + info.ToString());
        Time::SetTimeScale(1.0f);
        LoadInterstitial();
        if (OnInterstitialClosed) {
            auto callback = std::move(OnInterstitialClosed);
            OnInterstitialClosed = nullptr;
            callback();
        }
    });
}

void ManagerAds::LoadInterstitial() {
    if (Services* s = sdk()) s->Mediation().LoadInterstitial();
}

void ManagerAds::ShowInterstitial(std::function<void()> callback) {
    if (checkShowFull) {
        if (callback) callback();
        return;
    }
    Log::Debug(std::string("ManagerAds: interstitialIsCountingDown = ") + TrueFalse(interstitialIsCountingDown));
    if (interstitialIsCountingDown) {
        OnInterstitialClosed = callback;
        if (callback) callback();
        return;
    }
    Services* s = sdk();
    if (!s || !s->Mediation().IsInterstitialReady()) {
        LoadInterstitial();
        return;
    }
    StopWalking();
    checkShowFull = true;
    StartCoroutine(IeCheckShowAds());
    StartCoroutine(CountDownTime());
    OnInterstitialClosed = std::move(callback);
    if (!checkNotShowAds) s->Mediation().ShowInterstitial();
    SendEvent(PreConsts::FB_INTER_AD_SHOW);
}

void ManagerAds::CheckShowAds() { StartCoroutine(IeCheckShowAds()); }

Sequence ManagerAds::IeCheckShowAds() {
    timeShowAdsInGame = timeShowAds;
    // Counts only while a run is in progress; real time so pauses do not hold it.
    while (GameController::ins && GameController::ins->inGame && timeShowAdsInGame > 0.0f) {
        co_await WaitRealSeconds{1.0f};
        timeShowAdsInGame -= 1.0f;
    }
}

Sequence ManagerAds::CountDownTime() {
    if (!checkShowFull) co_return;
    co_await WaitRealSeconds{timeShowAds};
    checkShowFull = false;
}

// --- Rewarded video ---------------------------------------------------------

void ManagerAds::SubscribeRewarded() {
    RewardedEvents& e = sdk()->Mediation().rewarded;
    auto log = [](const char* what) {
        return [what](const AdInfo& info) { Log::Debug(std::string("ManagerAds: rewarded video ") + what + ": " + info.ToString()); };
    };
    subscriptions_->Add(e.ready, log("ready"));
    subscriptions_->Add(e.opened, log("opened"));
    subscriptions_->Add(e.clicked, log("clicked"));
    subscriptions_->Add(e.loadFailed, [](const AdError& error) {
        Log::Debug("ManagerAds: rewarded video load failed: " + error.ToString());
    });
    // The reward is paid on closing; this event only tells what was earned.
    subscriptions_->Add(e.rewarded, [](const AdPlacement& placement, const AdInfo& info) {
        Log::Debug("ManagerAds: rewarded video rewarded: " + placement.ToString() + " " + info.ToString());
    });
    subscriptions_->Add(e.showFailed, [this](const AdError& error, const AdInfo& info) {
        Log::Debug("ManagerAds: rewarded video show failed: " + error.ToString() + " " + info.ToString());
        if (countLoadRewardVideo <= kMaxRetryCount) {
            ++countLoadRewardVideo;
            LoadRewardedAd();
        }
    });
    subscriptions_->Add(e.closed, [this](const AdInfo& info) {
        Log::Debug("ManagerAds: rewarded video closed: " + info.ToString());
        if (OnCompleteRewardMethod) {
            auto callback = std::move(OnCompleteRewardMethod);
            OnCompleteRewardMethod = nullptr;
            callback(true);
        }
        LoadRewardedAd();
    });
}

void ManagerAds::LoadRewardedAd() {
    if (Services* s = sdk()) s->Mediation().LoadRewardedVideo();
}

void ManagerAds::ShowRewarded(std::function<void(bool)> callback) {
    Services* s = sdk();
    if (!s || !s->Mediation().IsRewardedVideoAvailable()) {
        LoadRewardedAd();
        return;
    }
    OnCompleteRewardMethod = std::move(callback);
    StopWalking();
    if (!checkNotShowAds) s->Mediation().ShowRewardedVideo();
    SendEvent(PreConsts::FB_VIDEO_REWARD_AD_SHOW);
}

void ManagerAds::StopWalking() {
    // The player must not keep walking behind a full-screen ad.
    if (AudioManager::ins) AudioManager::ins->StopOtherJumpAndMove(PreConsts::AUDIO_STEP);
    if (UIManager::ins && UIManager::ins->gamePlay) {
        if (FloatingJoystick* joystick = UIManager::ins->gamePlay->controls.floatingJoystick.get()) joystick->Release();
    }
}

void ManagerAds::SendEvent(const char* name) {
    if (FirebaseLog::ins) FirebaseLog::ins->LogEvent(name);
    else FirebaseLog::Send(name);
}

// --- App-open ads -----------------------------------------------------------

void ManagerAds::LoadAppOpenAd() {
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    Log::Debug("Loading the app open ad.");
    Services* s = sdk();
    if (!s) return;
    Ref<ManagerAds> self(this);
    s->Ads().LoadAppOpenAd(_adUnitId, screenOrientation, AdRequest{},
                           [self](std::shared_ptr<AppOpenAd> ad, std::optional<MobileAdError> error) {
                               if (self) self->OnAppOpenAdLoaded(std::move(ad), std::move(error));
                           });
}

void ManagerAds::OnAppOpenAdLoaded(std::shared_ptr<AppOpenAd> ad, std::optional<MobileAdError> error) {
    if (!ad || error) {
        Log::Error("app open ad failed to load an ad with error : " + (error ? error->ToString() : std::string()));
        ReLoadAdOpen();
        return;
    }
    countLoadOpenAds = 0;
    Log::Debug("App open ad loaded with response : " + ad->GetResponseInfo());
    // Two loads may overlap; the newer ad replaces an older one not yet used.
    if (appOpenAd && appOpenAd != ad && !appOpenAdOnScreen) appOpenAd->Destroy();
    appOpenAd = std::move(ad);
    RegisterAppOpenHandlers(*appOpenAd);
}

void ManagerAds::RegisterAppOpenHandlers(AppOpenAd& ad) {
    Ref<ManagerAds> self(this);
    ad.onAdPaid.Subscribe([](const AdValue& value) {
        Log::Debug("App open ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
    });
    ad.onAdImpressionRecorded.Subscribe([] { Log::Debug("App open ad recorded an impression."); });
    ad.onAdClicked.Subscribe([] { Log::Debug("App open ad was clicked."); });
    ad.onAdFullScreenContentOpened.Subscribe([self] {
        Log::Debug("App open ad full screen content opened.");
        if (self) self->appOpenAdOnScreen = true;
    });
    ad.onAdFullScreenContentClosed.Subscribe([self] {
        Log::Debug("App open ad full screen content closed.");
        ManagerAds* m = self.get();
        if (!m) return;
        m->appOpenAdOnScreen = false;
        m->LoadAppOpenAd();
        m->closeOpenAds.Raise();
    });
    ad.onAdFullScreenContentFailed.Subscribe([self](const MobileAdError& error) {
        Log::Error("App open ad failed to open full screen content with error : " + error.ToString());
        ManagerAds* m = self.get();
        if (!m) return;
        m->appOpenAdOnScreen = false;
        m->LoadAppOpenAd();
    });
}

void ManagerAds::ReLoadAdOpen() {
    StopCoroutine(m_corReLoadOpenAds);
    m_corReLoadOpenAds = StartCoroutine(IeReLoadAdOpen());
}

Sequence ManagerAds::IeReLoadAdOpen() {
    co_await WaitRealSeconds{kAppOpenRetryDelaySeconds};
    if (countLoadOpenAds <= kMaxRetryCount) {
        ++countLoadOpenAds;
        LoadAppOpenAd();
    } else {
        countLoadOpenAds = 0;
    }
}

bool ManagerAds::IsAdAvailable() const { return appOpenAd && appOpenAd->CanShowAd(); }

void ManagerAds::ShowAppOpenAd() {
    if (IsAdAvailable()) {
        Log::Debug("Showing app open ad.");
        appOpenAd->Show();
        return;
    }
    Log::Error("App open ad is not ready yet.");
    LoadAppOpenAd();
}

void ManagerAds::OnAppStateChanged(AppState state) {
    Log::Debug(std::string("App State changed to : ") + ToString(state));
    if (state == AppState::Foreground && SceneManager::Of(world()).activeSceneName() != "Loading") ShowAppOpenAd();
}

// --- Consent ----------------------------------------------------------------

bool ManagerAds::isCMPConsent() const {
    Services* s = sdk();
    const DevicePlatform platform = s ? s->Platform() : DevicePlatform::Other;
    if (platform == DevicePlatform::Other) return true;
    const std::string key = ConsentPlatform::kAdditionalConsentKey;
    const std::string consent = platform == DevicePlatform::Ios ? Prefs::Store().GetString(key)
                                                                : s->DevicePreferences().GetString(key, "");
    Log::Error("CMPString: " + consent);
    return consent.find(kConsentProviderId) != std::string::npos || consent.size() > 3;
}

void ManagerAds::StarCMP_Admob() {
    Log::Error(std::string("CMP: START :isCMPConsent: ") + TrueFalse(isCMPConsent()));
    InitLoadAds(false);
    if (isCMPConsent()) {
        if (Services* s = sdk()) s->Mediation().SetConsent(true);
        InitLoadingAds();
    } else {
        ResetCMP_Admob();
    }
}

void ManagerAds::ResetCMP_Admob() {
    Services* s = sdk();
    if (!s) return;
    s->Consent().Reset();
    Ref<ManagerAds> self(this);
    s->Consent().RequestConsentInfoUpdate(ConsentRequestParameters{false}, [self](std::optional<FormError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void ManagerAds::OnConsentInfoUpdated(std::optional<FormError> error) {
    Services* s = sdk();
    if (!s) return;
    if (error) {
        // A consent failure never blocks ads.
        s->Mediation().SetConsent(true);
        InitLoadingAds();
        Log::Error("CMP: consent information update failed: " + error->ToString());
        return;
    }
    if (AudioManager::ins) AudioManager::ins->PauseSound();
    Time::SetTimeScale(0.0f);
    Ref<ManagerAds> self(this);
    s->Consent().LoadAndShowConsentFormIfRequired([self](std::optional<FormError> formError) {
        if (self) self->OnConsentFormDismissed(std::move(formError));
    });
}

void ManagerAds::OnConsentFormDismissed(std::optional<FormError> error) {
    Services* s = sdk();
    auto unfreeze = [] {
        Time::SetTimeScale(1.0f);
        if (AudioManager::ins) AudioManager::ins->ContinueSound();
    };
    if (!s) {
        unfreeze();
        return;
    }
    if (error) {
        unfreeze();
        s->Mediation().SetConsent(true);
        InitLoadingAds();
        Log::Error("CMP: consent form failed: " + error->ToString());
        return;
    }
    if (s->Consent().CanRequestAds()) {
        const bool consent = isCMPConsent();
        Log::Error(std::string("CMP: START 03 : ") + TrueFalse(consent));
        s->Mediation().SetConsent(consent);
    } else {
        s->Mediation().SetConsent(false);
    }
    InitLoadingAds();
    unfreeze();
}

void ManagerAds::CheckShowCMP_Admob() {
    StopCheckShowCMP_Admob();
    m_corCheckShowCMP_Admob = StartCoroutine(IeCheckShowCMP_Admob());
}

void ManagerAds::StopCheckShowCMP_Admob() { StopCoroutine(m_corCheckShowCMP_Admob); }

Sequence ManagerAds::IeCheckShowCMP_Admob() {
    // One sequence loops instead of restarting itself, so its handle stays the
    // one to stop.
    for (;;) {
        co_await WaitSeconds{timeRecallCMP_Admob > 0.0f ? timeRecallCMP_Admob : kDefaultRecallCMPSeconds};
        Services* s = sdk();
        if (!s || !s->Consent().CanRequestAds() || isCMPConsent()) co_return;
        ResetCMP_Admob();
    }
}

// ---------------------------------------------------------------------------

void RegisterManagerAds(eng::Registry& r) {
    r.Enum<BannerPosition>("BannerPosition", {{"Top", 0}, {"Bottom", 1}});
    r.Enum<ScreenOrientation>("ScreenOrientation", {{"Portrait", 0},
                                                    {"PortraitUpsideDown", 1},
                                                    {"LandscapeLeft", 2},
                                                    {"LandscapeRight", 3},
                                                    {"AutoRotation", 4}});
    r.Component<ManagerAds>("ManagerAds")
        .Field("appKeyAndroid", &ManagerAds::appKeyAndroid)
        .Field("bannerPosition", &ManagerAds::bannerPosition)
        .Field("interstitialIsCountingDown", &ManagerAds::interstitialIsCountingDown)
        .Field("timeShowAdsInGame", &ManagerAds::timeShowAdsInGame)
        .Field("timeShowAds", &ManagerAds::timeShowAds)
        .Field("checkNotShowAds", &ManagerAds::checkNotShowAds)
        .Field("screenOrientation", &ManagerAds::screenOrientation)
        .Field("_adUnitId", &ManagerAds::_adUnitId)
        .Field("timeRecallCMP_Admob", &ManagerAds::timeRecallCMP_Admob)
        .Method("CheckShowAds", &ManagerAds::CheckShowAds)
        .Method("LoadBanner", &ManagerAds::LoadBanner)
        .Method("ShowBanner", &ManagerAds::ShowBanner)
        .Method("HideBanner", &ManagerAds::HideBanner)
        .Method("DestroyBanner", &ManagerAds::DestroyBanner)
        .Method("LoadInterstitial", &ManagerAds::LoadInterstitial)
        .Method("LoadRewardedAd", &ManagerAds::LoadRewardedAd)
        .Method("InitLoadingAds", &ManagerAds::InitLoadingAds)
        .Method("LoadAppOpenAd", &ManagerAds::LoadAppOpenAd)
        .Method("ShowAppOpenAd", &ManagerAds::ShowAppOpenAd)
        .Method("StarCMP_Admob", &ManagerAds::StarCMP_Admob)
        .Method("ResetCMP_Admob", &ManagerAds::ResetCMP_Admob)
        .Method("CheckShowCMP_Admob", &ManagerAds::CheckShowCMP_Admob)
        .Method("StopCheckShowCMP_Admob", &ManagerAds::StopCheckShowCMP_Admob);
}

}  // namespace game
