#include "engine/services/LocalSocial.h"

#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceSettings.h"

namespace eng {

namespace {
constexpr const char* kSdk = "Social";
}  // namespace

void LocalSocial::Init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHide) {
    LogSdkCall(kSdk, "Init");
    // The local SDK draws no dialogs of its own, so it never covers the game
    // and onHide has no occasion to run.
    (void)onHide;
    ctx_.timers.After(ctx_.clock.Now(), ctx_.settings.loadDelaySeconds, [this, done = std::move(onInitComplete)] {
        if (!ctx_.settings.socialInitFails) initialized_ = true;
        LogSdkEvent(kSdk, "init completed", initialized_ ? "initialised" : "not initialised");
        ctx_.poster.Post([done] {
            if (done) done();
        });
    });
}

bool LocalSocial::IsInitialized() const {
    LogSdkCall(kSdk, "IsInitialized");
    return initialized_;
}

void LocalSocial::ActivateApp() {
    LogSdkCall(kSdk, "ActivateApp");
    if (!initialized_) {
        Log::Warning("Social: ActivateApp before the SDK is initialised; ignored");
        return;
    }
    ++activations_;
}

}  // namespace eng
