/*
 * Simulates an app-open ad network with timers and scripted settings. A load waits out the delay,
 * then queues either an error or a one-use ad that carries its own expiry time. Showing the ad
 * hands a request to the full-screen presenter and queues the opened, impression and paid events;
 * the closed event follows when the presenter reports back. Game code may own an ad longer than
 * the services live, so the ad checks the poster before it reads the clock or opens the presenter.
 */
#include "engine/services/LocalMobileAds.h"

#include "engine/services/FullScreenPresenter.h"
#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceSettings.h"

namespace eng {

namespace {

constexpr const char* kSdk = "MobileAds";
constexpr const char* kDomain = "local.ads";

class LocalAppOpenAd final : public AppOpenAd, public std::enable_shared_from_this<LocalAppOpenAd> {
public:
    LocalAppOpenAd(const ServiceContext& ctx, std::string responseId, double expiresAt)
        : ctx_(ctx), responseId_(std::move(responseId)), expiresAt_(expiresAt) {}

    // Alive comes first because the clock belongs to the services and must not be read after they
    // are gone. The presenter and the viewer script are not consulted, so Show can still refuse
    // after a true result.
    bool CanShowAd() const override {
        LogSdkCall(kSdk, "AppOpenAd.CanShowAd", responseId_);
        return ctx_.poster.Alive() && !destroyed_ && !used_ && ctx_.clock.Now() < expiresAt_;
    }

    void Show() override {
        LogSdkCall(kSdk, "AppOpenAd.Show", responseId_);
        if (!ctx_.poster.Alive()) return;  // the services are gone; nothing can show
        if (const auto error = ShowRefusal()) {
            // A refusal uses the ad up as well: unless the ad is destroyed, a second Show reports
            // kAdReused, whatever the first reason was.
            used_ = true;
            Post([error = *error](LocalAppOpenAd& ad) { ad.onAdFullScreenContentFailed.Raise(error); },
                 "failed to open: " + error->message);
            return;
        }
        used_ = true;
        FullScreenPresenter::Request request;
        request.kind = FullScreenKind::AppOpen;
        request.duration = ctx_.settings.adWatchSeconds;
        // NeverOpen was already turned away by ShowRefusal, so what remains is leaving early or
        // watching for the full duration.
        if (ctx_.settings.viewer == ViewerScript::CloseEarly) {
            request.scripted = FullScreenPresenter::ScriptedAction::Close;
            request.scriptedAfter = ctx_.settings.earlyCloseSeconds;
        } else {
            request.scripted = FullScreenPresenter::ScriptedAction::Watch;
            request.scriptedAfter = ctx_.settings.adWatchSeconds;
        }
        // The presenter keeps the ad alive until it has closed, even if game
        // code lets go of it meanwhile.
        request.onClosed = [self = shared_from_this()](bool) {
            self->Post([](LocalAppOpenAd& ad) { ad.onAdFullScreenContentClosed.Raise(); },
                       "full screen content closed");
        };
        ctx_.presenter.Open(std::move(request));
        // The amount is in millionths of the currency unit: 5000 would be 0.005 USD.
        const AdValue paid{ctx_.settings.appOpenValueMicros, "USD"};
        Post([](LocalAppOpenAd& ad) { ad.onAdFullScreenContentOpened.Raise(); }, "full screen content opened");
        Post([](LocalAppOpenAd& ad) { ad.onAdImpressionRecorded.Raise(); }, "impression recorded");
        Post([paid](LocalAppOpenAd& ad) { ad.onAdPaid.Raise(paid); },
             "paid " + std::to_string(paid.valueMicros) + " " + paid.currencyCode);
    }

    void Destroy() override {
        LogSdkCall(kSdk, "AppOpenAd.Destroy", responseId_);
        destroyed_ = true;
    }

    std::string GetResponseInfo() const override {
        LogSdkCall(kSdk, "AppOpenAd.GetResponseInfo", responseId_);
        return "{ResponseId: " + responseId_ + ", Adapter: local_app_open_adapter}";
    }

private:
    // The order decides which error is reported when several apply. Expiry includes its own
    // instant, matching CanShowAd: an ad loaded at 10 with an expiry of 3600 is refused from 3610
    // on.
    std::optional<MobileAdError> ShowRefusal() const {
        if (destroyed_) return MobileAdError{LocalMobileAds::kAdNotShown, kDomain, "The ad has been destroyed."};
        if (used_) return MobileAdError{LocalMobileAds::kAdReused, kDomain, "The ad has already been shown."};
        if (ctx_.clock.Now() >= expiresAt_)
            return MobileAdError{LocalMobileAds::kAdExpired, kDomain, "The ad has expired."};
        if (ctx_.presenter.IsShowing())
            return MobileAdError{LocalMobileAds::kAdNotShown, kDomain, "Another full-screen ad is showing."};
        if (ctx_.settings.viewer == ViewerScript::NeverOpen)
            return MobileAdError{LocalMobileAds::kAdNotShown, kDomain, "The ad failed to open."};
        return std::nullopt;
    }

    // Events of a destroyed ad are not delivered, as with the real SDK.
    template <class F>
    void Post(F raise, std::string what) {
        // The captured pointer keeps the ad alive until the event has run, and destroyed_ is
        // tested at delivery, so Destroy also silences events that were already queued.
        ctx_.poster.Post([self = shared_from_this(), raise = std::move(raise), what = std::move(what)] {
            if (self->destroyed_) return;
            LogSdkEvent(kSdk, "AppOpenAd " + what);
            raise(*self);
        });
    }

    // A copy: game code may hold the ad longer than the hub lives, so every
    // use of the hub's parts first checks that it is still alive.
    ServiceContext ctx_;
    std::string responseId_;
    double expiresAt_;
    bool destroyed_ = false;
    bool used_ = false;
};

const char* OnOff(bool on) { return on ? "true" : "false"; }

}  // namespace

void LocalMobileAds::SetPauseAppWhileFullScreenOnIos(bool on) {
    LogSdkCall(kSdk, "SetPauseAppWhileFullScreenOnIos", OnOff(on));
}

void LocalMobileAds::SetRaiseAdEventsOnMainThread(bool on) {
    // Local events always arrive through the main-thread queue.
    LogSdkCall(kSdk, "SetRaiseAdEventsOnMainThread", OnOff(on));
}

void LocalMobileAds::Initialize(std::function<void()> onInitialized) {
    LogSdkCall(kSdk, "Initialize");
    ctx_.timers.After(ctx_.clock.Now(), ctx_.settings.loadDelaySeconds, [this, done = std::move(onInitialized)] {
        // Set before the callback is queued, so Initialized() is already true when it runs.
        initialized_ = true;
        ctx_.poster.Post([done] {
            LogSdkEvent(kSdk, "initialized");
            if (done) done();
        });
    });
}

void LocalMobileAds::LoadAppOpenAd(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest&,
                                   AppOpenLoaded onLoaded) {
    LogSdkCall(kSdk, "LoadAppOpenAd", "adUnitId=" + adUnitId + ", orientation=" + ToString(orientation));
    // Numbered at the call, so failed loads use up numbers too: if the first fails, the second
    // yields local-app-open-2.
    const int load = ++loads_;
    ctx_.timers.After(
        ctx_.clock.Now(), ctx_.settings.loadDelaySeconds, [this, adUnitId, load, done = std::move(onLoaded)] {
            std::optional<MobileAdError> error;
            // Evaluated after the delay, so a connection lost meanwhile fails the load. The first
            // matching cause wins, with an empty id ahead of the network.
            if (adUnitId.empty()) error = MobileAdError{kInvalidRequest, kDomain, "Invalid request: empty ad unit id."};
            else if (!ctx_.online()) error = MobileAdError{kNetworkError, kDomain, "Network error."};
            else if (ctx_.settings.noFill) error = MobileAdError{kNoFill, kDomain, "No fill."};

            std::shared_ptr<AppOpenAd> ad;
            if (!error) {
                // Expiry runs from the end of the load, not from the request.
                ad = std::make_shared<LocalAppOpenAd>(ctx_, "local-app-open-" + std::to_string(load),
                                                      ctx_.clock.Now() + ctx_.settings.appOpenExpirySeconds);
            }
            // Exactly one of ad and error is set at this point.
            ctx_.poster.Post([done, ad, error] {
                LogSdkEvent(kSdk, "app-open ad load", error ? "failed: " + error->ToString() : std::string("loaded"));
                if (done) done(ad, error);
            });
        });
}

}  // namespace eng
