// App-open ads: loaded in the background, shown at the end of loading and on
// returning to the game.
#include "game/services/ManagerAds.h"

#include "engine/content/SceneManager.h"
#include "engine/services/Services.h"

namespace game {

namespace {
constexpr float kAppOpenRetryDelaySeconds = 2.0f;
}  // namespace

// Drops the held ad before asking for another, so IsAdAvailable is false until the new one
// arrives. Without running services it ends there, with no ad held and no retry scheduled.
void ManagerAds::LoadAppOpenAd() {
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    Log::Debug("Loading the app open ad.");
    Services* s = sdk();
    if (!s) return;
    // The answer may come after this manager is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare pointer.
    Ref<ManagerAds> self(this);
    s->Ads().LoadAppOpenAd(_adUnitId, screenOrientation, AdRequest{},
                           [self](std::shared_ptr<AppOpenAd> ad, std::optional<MobileAdError> error) {
                               if (self) self->OnAppOpenAdLoaded(std::move(ad), std::move(error));
                           });
}

void ManagerAds::OnAppOpenAdLoaded(std::shared_ptr<AppOpenAd> ad, std::optional<MobileAdError> error) {
    // A missing ad counts as a failure even when no error came with it, hence the empty fallback
    // text.
    if (!ad || error) {
        Log::Error("app open ad failed to load an ad with error : " + (error ? error->ToString() : std::string()));
        ReLoadAdOpen();
        return;
    }
    // A success clears the counter, so the retry limit applies to failures in a row.
    countLoadOpenAds = 0;
    Log::Debug("App open ad loaded with response : " + ad->GetResponseInfo());
    // Two loads may overlap; the newer ad replaces an older one not yet used.
    if (appOpenAd && appOpenAd != ad && !appOpenAdOnScreen) appOpenAd->Destroy();
    appOpenAd = std::move(ad);
    // Goes through the member because the move above has emptied the parameter.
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
        // Cleared before the reload and before closeOpenAds runs, so its listeners already see the
        // ad as off screen.
        m->appOpenAdOnScreen = false;
        m->LoadAppOpenAd();
        m->closeOpenAds.Raise();
    });
    ad.onAdFullScreenContentFailed.Subscribe([self](const MobileAdError& error) {
        Log::Error("App open ad failed to open full screen content with error : " + error.ToString());
        ManagerAds* m = self.get();
        if (!m) return;
        // A failed show also drops the ad and requests another, but it does not raise
        // closeOpenAds; code waiting on that event hears nothing.
        m->appOpenAdOnScreen = false;
        m->LoadAppOpenAd();
    });
}

void ManagerAds::ReLoadAdOpen() {
    // Stopping the pending wait first keeps at most one retry queued.
    StopCoroutine(m_corReLoadOpenAds);
    m_corReLoadOpenAds = StartCoroutine(IeReLoadAdOpen());
}

// Waits in real time, so a time scale of 0 does not hold the retry back. The counter passes the
// test at 0 through 10, which gives eleven retries; the next failure finds 11, resets it to 0 and
// requests nothing, leaving a fresh allowance for a later load.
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

// Never waits for an ad: when none is ready it only requests one, which a later call can show.
void ManagerAds::ShowAppOpenAd() {
    if (checkNotShowAds) {
        Log::Debug("App open ad not shown: advertising is switched off.");
        return;
    }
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

}  // namespace game
