// The banner: one standard-size strip, retried after failed loads.
#include "game/services/ManagerAds.h"

#include "engine/services/Services.h"
#include "game/services/ManagerAdsSupport.h"

namespace game {

void ManagerAds::SubscribeBanner() {
    BannerEvents& e = sdk()->Mediation().banner;
    auto log = [](const char* what) {
        return [what](const AdInfo& info) {
            Log::Debug(std::string("ManagerAds: banner ") + what + ": " + info.ToString());
        };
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

// With advertising switched off no banner is requested at all: a banner
// shows as soon as it has loaded.
void ManagerAds::LoadBanner() {
    if (checkNotShowAds) return;
    if (Services* s = sdk()) s->Mediation().LoadBanner(BannerSize::Banner, bannerPosition);
}

void ManagerAds::ShowBanner() {
    if (checkNotShowAds) return;
    if (Services* s = sdk()) s->Mediation().DisplayBanner();
}

void ManagerAds::HideBanner() {
    if (Services* s = sdk()) s->Mediation().HideBanner();
}

void ManagerAds::DestroyBanner() {
    if (Services* s = sdk()) s->Mediation().DestroyBanner();
}

}  // namespace game
