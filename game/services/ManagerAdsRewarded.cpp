// Rewarded videos: the reward is paid through the remembered callback when
// the video closes.
#include "game/services/ManagerAds.h"

#include "engine/services/Services.h"
#include "game/services/ManagerAdsSupport.h"
#include "game/storage/PreConsts.h"

namespace game {

void ManagerAds::SubscribeRewarded() {
    RewardedEvents& e = sdk()->Mediation().rewarded;
    auto log = [](const char* what) {
        return [what](const AdInfo& info) {
            Log::Debug(std::string("ManagerAds: rewarded video ") + what + ": " + info.ToString());
        };
    };
    subscriptions_->Add(e.ready, log("ready"));
    subscriptions_->Add(e.opened, log("opened"));
    subscriptions_->Add(e.clicked, log("clicked"));
    // Load failures are only logged; the retry counter belongs to failed shows below.
    subscriptions_->Add(e.loadFailed, [](const AdError& error) {
        Log::Debug("ManagerAds: rewarded video load failed: " + error.ToString());
    });
    // The reward is paid on closing; this event only tells what was earned.
    subscriptions_->Add(e.rewarded, [](const AdPlacement& placement, const AdInfo& info) {
        Log::Debug("ManagerAds: rewarded video rewarded: " + placement.ToString() + " " + info.ToString());
    });
    // A failed show requests another video at once while the counter is at most 10, so counting
    // from 0 allows eleven such requests.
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
            // Emptying the member before the call lets the callback start another rewarded video:
            // the new callback it stores survives, and this one cannot pay twice.
            auto callback = std::move(OnCompleteRewardMethod);
            OnCompleteRewardMethod = nullptr;
            callback(true);
        }
        // The next video is requested after the callback has returned, so one is on its way for
        // the next offer.
        LoadRewardedAd();
    });
}

void ManagerAds::LoadRewardedAd() {
    if (Services* s = sdk()) s->Mediation().LoadRewardedVideo();
}

// When no video is available the callback is neither stored nor run; the call only requests a
// load, and the caller has to ask again.
void ManagerAds::ShowRewarded(std::function<void(bool)> callback) {
    Services* s = sdk();
    if (!s || !s->Mediation().IsRewardedVideoAvailable()) {
        LoadRewardedAd();
        return;
    }
    // Stored before the video is shown because the closed handler reads it from here. It replaces
    // a callback remembered earlier.
    OnCompleteRewardMethod = std::move(callback);
    StopWalking();
    if (!checkNotShowAds) s->Mediation().ShowRewardedVideo();
    SendEvent(PreConsts::FB_VIDEO_REWARD_AD_SHOW);
}

}  // namespace game
