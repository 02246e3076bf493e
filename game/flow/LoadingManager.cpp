#include "game/flow/LoadingManager.h"

#include "engine/content/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ImageTweens.h"
#include "engine/ui/Image.h"
#include "game/services/ManagerAds.h"

namespace game {

namespace {
constexpr const char* kGameScene = "InGame";
}  // namespace

void LoadingManager::Awake() { ins = this; }

void LoadingManager::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void LoadingManager::Start() {
    ManagerAds* ads = ManagerAds::ins;
    if (ads) ads->LoadBanner();

    m_asyncOperation = SceneManager::Of(world()).LoadSceneAsync(kGameScene);
    if (m_asyncOperation) m_asyncOperation->allowSceneActivation = false;

    if (ads) {
        subscribedAds_ = ads;
        closeOpenAdsSubscription_ = ads->closeOpenAds.Subscribe([this] { CloseOpenAds(); });
    }
    StartCoroutine(IeWaitShowAds());

    // The bar runs on scaled time: while the consent form holds the game at
    // time scale 0 the bar waits with it, so no app-open ad is tried over the
    // form and the game scene does not start underneath it.
    Ref<LoadingManager> self(this);
    if (Image* bar = slider.get()) {
        DOFillAmount(bar, 1.0f, timeLoading).SetEase(Ease::InOutSine).OnComplete([self] {
            if (self) self->OnBarFilled();
        });
    } else {
        Log::Warning("LoadingManager: no bar to fill");
        StartCoroutine([](Ref<LoadingManager> me, float seconds) -> Sequence {
            co_await WaitSeconds{seconds};
            if (me) me->OnBarFilled();
        }(self, timeLoading));
    }
}

void LoadingManager::OnDisable() {
    if (ManagerAds* ads = subscribedAds_.get()) ads->closeOpenAds.Unsubscribe(closeOpenAdsSubscription_);
    subscribedAds_ = nullptr;
    closeOpenAdsSubscription_ = 0;
}

bool LoadingManager::CanShowOpenAds() const {
    ManagerAds* ads = ManagerAds::ins;
    return ads && !ads->checkNotShowAds && ads->IsAdAvailable();
}

void LoadingManager::AskOpenAds() {
    ManagerAds::ins->ShowAppOpenAd();
    m_checkShowOpenAds = true;
    StartCoroutine(IeWatchOpenAds());
}

void LoadingManager::OnBarFilled() {
    // An ad already asked for by the waiting check holds the switch until it closes.
    if (m_checkShowOpenAds) return;
    if (CanShowOpenAds()) AskOpenAds();
    else CloseOpenAds();
}

Sequence LoadingManager::IeWaitShowAds() {
    co_await NextFrame{};
    // Once the switch is allowed a late ad is no longer offered here.
    while (!m_checkShowOpenAds && !activationAllowed_) {
        m_timeWaitShowAds += Time::deltaTime();
        if (CanShowOpenAds() && m_asyncOperation && m_asyncOperation->progress >= kLoadReadyProgress &&
            m_timeWaitShowAds >= kMinWaitBeforeAd) {
            AskOpenAds();
            co_return;
        }
        co_await NextFrame{};
    }
}

Sequence LoadingManager::IeWatchOpenAds() {
    // An ad asked to show may fail to open, and then nothing would ever close
    // it: after a bounded real-time wait the switch goes ahead without it.
    float waited = 0.0f;
    while (!activationAllowed_) {
        ManagerAds* ads = ManagerAds::ins;
        if (ads && ads->appOpenAdOnScreen) co_return;  // its closing allows the switch
        if (!ads || waited >= timeWaitOpenAds) {
            Log::Warning("LoadingManager: the app-open ad did not open; going on to the game");
            CloseOpenAds();
            co_return;
        }
        co_await NextFrame{};
        waited += Time::unscaledDeltaTime();
    }
}

void LoadingManager::CloseOpenAds() {
    activationAllowed_ = true;
    if (m_asyncOperation) m_asyncOperation->allowSceneActivation = true;
}

void RegisterLoadingManager(eng::Registry& r) {
    r.Component<LoadingManager>("LoadingManager")
        .Field("slider", &LoadingManager::slider)
        .Field("timeLoading", &LoadingManager::timeLoading)
        .Field("timeWaitOpenAds", &LoadingManager::timeWaitOpenAds)
        .Method("CloseOpenAds", &LoadingManager::CloseOpenAds);
}

}  // namespace game
