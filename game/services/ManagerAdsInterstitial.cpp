// Interstitials, paced by play time and by a real-time interval after each
// one shown.
#include "game/services/ManagerAds.h"

#include "engine/services/Services.h"
#include "game/flow/GameController.h"
#include "game/services/ManagerAdsSupport.h"
#include "game/storage/PreConsts.h"

namespace game {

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
    // Retries at once, without a delay, as long as the counter is at most 10 before it is raised.
    subscriptions_->Add(e.loadFailed, [this](const AdError& error) {
        Log::Debug("ManagerAds: interstitial load failed: " + error.ToString());
        if (countLoadInterside <= kMaxRetryCount) {
            ++countLoadInterside;
            LoadInterstitial();
        }
    });
    subscriptions_->Add(e.closed, [this](const AdInfo& info) {
        Log::Debug("ManagerAds: interstitial closed: " + info.ToString());
        // Comes before the remembered callback, so a time scale the callback sets is the one that
        // stays.
        Time::SetTimeScale(1.0f);
        LoadInterstitial();
        if (OnInterstitialClosed) {
            // Moved out and cleared before the call, so it runs once and a callback that stores a
            // new one through ShowInterstitial does not have it wiped afterwards.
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
    // Within the interval after an earlier show no ad is offered, and the caller's callback runs
    // immediately so its flow goes on.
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
    // Must be set before CountDownTime starts, since that sequence ends at once when the flag is
    // false.
    checkShowFull = true;
    StartCoroutine(IeCheckShowAds());
    StartCoroutine(CountDownTime());
    OnInterstitialClosed = std::move(callback);
    if (!checkNotShowAds) s->Mediation().ShowInterstitial();
    SendEvent(PreConsts::FB_INTER_AD_SHOW);
}

void ManagerAds::CheckShowAds() { StartCoroutine(IeCheckShowAds()); }

// With timeShowAds at 60 this takes sixty one-second steps. If the run ends first, the loop stops
// and leaves the remainder; if no run is in progress at the start, the value stays at the full 60.
Sequence ManagerAds::IeCheckShowAds() {
    timeShowAdsInGame = timeShowAds;
    // Counts only while a run is in progress; real time so pauses do not hold it.
    while (GameController::ins && GameController::ins->inGame && timeShowAdsInGame > 0.0f) {
        co_await WaitRealSeconds{1.0f};
        timeShowAdsInGame -= 1.0f;
    }
}

// Lifts the block set by ShowInterstitial. The interval counts from the request to show, not from
// the ad's closing, and uses the timeShowAds value current when the wait begins.
Sequence ManagerAds::CountDownTime() {
    if (!checkShowFull) co_return;
    co_await WaitRealSeconds{timeShowAds};
    checkShowFull = false;
}

}  // namespace game
