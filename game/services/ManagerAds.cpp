// Start-up and lifetime of the ad manager: SDK start-up and first loads, the
// subscriptions it holds in the SDKs, and its registration. Each ad format,
// impression revenue, app-open ads and consent have their own source file.
#include "game/services/ManagerAds.h"

#include "engine/services/Services.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/audio/AudioManager.h"
#include "game/services/FirebaseLog.h"
#include "game/services/ManagerAdsSupport.h"
#include "game/services/SdkStartup.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

namespace game {

// Destroying subscriptions_ needs the complete Subscriptions type, which is available in this
// source file.
ManagerAds::ManagerAds() = default;
ManagerAds::~ManagerAds() = default;

Services* ManagerAds::sdk() const { return Services::Current(); }

// --- Start-up ---------------------------------------------------------------

void ManagerAds::Awake() {
    ins = this;
    world().DontDestroyOnLoad(gameObject());
    Services* s = sdk();
    // Without services the method ends here and subscriptions_ stays null, which InitLoadAds later
    // takes as the sign to load nothing.
    if (!s) return;
    const ServiceSettings& settings = s->Settings();
    // A key or unit id already set on the component wins, and the settings only fill an empty one.
    // Orientation and banner position are overwritten in either case.
    if (appKeyAndroid.empty()) appKeyAndroid = settings.mediationAppKey;
    if (_adUnitId.empty()) _adUnitId = settings.appOpenAdUnitId;
    screenOrientation = settings.orientation;
    bannerPosition = settings.bannerPosition;
    // The setting can only turn ads off: when it is false, a checkNotShowAds already set on the
    // component stays set.
    if (settings.adsOff) checkNotShowAds = true;
    s->Ads().SetPauseAppWhileFullScreenOnIos(true);
    s->Ads().SetRaiseAdEventsOnMainThread(true);

    // The engine calls OnApplicationPause itself when the app leaves or comes back.
    subscriptions_ = std::make_unique<Subscriptions>();
    // Remembered so that InitLoadAds and Unsubscribe can tell whether the services now current are
    // the ones this object was set up with.
    subscribedTo_ = s;
}

void ManagerAds::OnEnable() { StartAnalyticsAndSocial(); }

void ManagerAds::Start() {
    // InitLoadAds passes appKey to the mediation, so it is filled before the consent step starts.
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
        // Each entry removes one handler from its event. If the services have been replaced or
        // shut down, the list is dropped without running the entries.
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
    // Three cases end here: no services now, none when Awake ran, or different ones since then.
    // The methods called further down rely on this test and use the services and subscriptions_
    // directly.
    if (!s || !subscriptions_ || subscribedTo_ != s) {
        Log::Debug("AdsManager : Start");
        Log::Warning("ManagerAds: no ad services in this run");
        return;
    }
    Ref<ManagerAds> self(this);
    s->Ads().Initialize([self] {
        ManagerAds* m = self.get();
        Services* hub = Services::Current();
        // The callback may come late or more than once. It does nothing if the manager or the
        // services are gone, and appStateSubscription_ keeps a second run from adding the app
        // state handler again.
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

    // For each format the handlers are added before its load is requested, so an event raised
    // during the load already finds them.
    SubscribeBanner();
    LoadBanner();
    // Called right after the load request, so start-up itself does not leave the banner requested
    // as visible.
    HideBanner();
    SubscribeInterstitial();
    LoadInterstitial();
    SubscribeRewarded();
    LoadRewardedAd();
}

// Only requests loads and adds no handlers, so it can be called again without doubling
// subscriptions. Unlike InitLoadAds it also asks for the app-open ad.
void ManagerAds::InitLoadingAds() {
    LoadAppOpenAd();
    LoadBanner();
    LoadRewardedAd();
    LoadInterstitial();
}

// Needs live services and a non-null subscriptions_; InitLoadAds has checked both before it calls
// this.
void ManagerAds::SubscribeMediation() {
    AdMediation& mediation = sdk()->Mediation();
    subscriptions_->Add(mediation.initCompleted, [] { Log::Debug("ManagerAds: mediation initialisation completed"); });
    // This handler holds a bare this pointer, so it must be removed before the object goes away;
    // OnDestroy does that through Unsubscribe.
    subscriptions_->Add(mediation.impressionData,
                        [this](const std::shared_ptr<const ImpressionData>& data) { OnImpressionData(data); });
}

void ManagerAds::StopWalking() {
    // The player must not keep walking behind a full-screen ad.
    if (AudioManager::ins) AudioManager::ins->StopOtherJumpAndMove(PreConsts::AUDIO_STEP);
    // Sound and joystick are handled apart, because either can be missing, for example in a scene
    // without the gameplay HUD.
    if (UIManager::ins && UIManager::ins->gamePlay) {
        if (FloatingJoystick* joystick = UIManager::ins->gamePlay->controls.floatingJoystick.get()) joystick->Release();
    }
}

void ManagerAds::SendEvent(const char* name) {
    if (FirebaseLog::ins) FirebaseLog::ins->LogEvent(name);
    else FirebaseLog::Send(name);
}

// --- Registration -----------------------------------------------------------

void RegisterManagerAds(eng::Registry& r) {
    // Supplies the value names for the enum fields bannerPosition and screenOrientation, ahead of
    // the component that holds them.
    r.Enum<BannerPosition>("BannerPosition", ENG_ENUM_NAMES(BannerPosition, ENG_BANNER_POSITION_VALUES));
    r.Enum<ScreenOrientation>("ScreenOrientation", ENG_ENUM_NAMES(ScreenOrientation, ENG_SCREEN_ORIENTATION_VALUES));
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
