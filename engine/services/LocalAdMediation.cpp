/*
 * Plays an ad mediation network inside the process, driven by timers and the run's settings. A
 * load goes through WhenInitialized to StartLoad, whose timer asks LoadOutcome whether the ad
 * fills; a show must pass RefuseShow, then spends the loaded ad and hands a request to the
 * full-screen presenter. Each format keeps its own Idle, Loading or Ready state, and after a show
 * a new load is needed. Events are raised from tasks given to ctx_.poster, not from inside the
 * call that caused them.
 */
#include "engine/services/LocalAdMediation.h"

#include <nlohmann/json.hpp>

#include "engine/services/FullScreenPresenter.h"
#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceSettings.h"

namespace eng {

namespace {

constexpr const char* kSdk = "AdMediation";

const char* OnOff(bool on) { return on ? "true" : "false"; }

// The key identifies the app to the ad network; the log keeps only enough of
// it to tell two keys apart.
std::string MaskedKey(const std::string& key) {
    // A key this short is masked whole, since keeping four characters would show all of it. A
    // longer one such as "abcdefg" becomes "abcd***".
    if (key.size() <= 4) return std::string(key.size(), '*');
    return key.substr(0, 4) + std::string(key.size() - 4, '*');
}

}  // namespace

void LocalAdMediation::SetClientSideCallbacks(bool on) { LogSdkCall(kSdk, "SetClientSideCallbacks", OnOff(on)); }

void LocalAdMediation::ValidateIntegration() {
    LogSdkCall(kSdk, "ValidateIntegration");
    Log::Debug("AdMediation: integration of the local network is valid");
}

void LocalAdMediation::Init(const std::string& appKey) {
    LogSdkCall(kSdk, "Init", "appKey=" + MaskedKey(appKey));
    // The first call settles the outcome for good: after a failure, a later call with a proper key
    // is ignored too.
    if (initialized_ || initFailed_) {
        Log::Debug("AdMediation: already initialised; Init ignored");
        return;
    }
    if (appKey.empty()) {
        initFailed_ = true;
        Log::Error("AdMediation: Init failed: empty application key");
    } else {
        initialized_ = true;
        // initialized_ is already true here, so loads can start before the initCompleted event,
        // which follows after the load delay.
        ctx_.timers.After(ctx_.clock.Now(), ctx_.settings.loadDelaySeconds, [this] {
            ctx_.poster.Post([this] {
                LogSdkEvent(kSdk, "initCompleted");
                initCompleted.Raise();
            });
        });
    }
    // Held loads run after a failed Init as well, so their callers get loadFailed with kInitFailed
    // instead of no answer. The list is moved out first, so the member is already empty while they
    // run; a load requested now starts directly.
    auto waiting = std::move(waitingForInit_);
    waitingForInit_.clear();
    for (auto& start : waiting) start();
}

void LocalAdMediation::SetNetworkStateTracking(bool on) { LogSdkCall(kSdk, "SetNetworkStateTracking", OnOff(on)); }

void LocalAdMediation::SetConsent(bool consent) {
    LogSdkCall(kSdk, "SetConsent", OnOff(consent));
    // Read when a load starts, so a change does not touch one already running. Until the first
    // call it is empty, which StartLoad reports as not personalised.
    consent_ = consent;
}

void LocalAdMediation::OnApplicationPause(bool paused) { LogSdkCall(kSdk, "OnApplicationPause", OnOff(paused)); }

AdInfo LocalAdMediation::MakeInfo(const char* unit, const char* placement, double revenue) const {
    AdInfo info;
    info.adUnit = unit;
    info.adNetwork = ctx_.settings.adNetworkName;
    info.instanceName = std::string("Local ") + unit;
    info.placement = placement;
    info.revenue = revenue;
    return info;
}

// The order decides which error is reported: an offline run with noFill set gives kNoInternet, not
// kNoFill. StartLoad calls this when the delay is over, so a connection lost during the wait still
// fails the load.
std::optional<AdError> LocalAdMediation::LoadOutcome() const {
    if (initFailed_) return AdError{kInitFailed, "Init failed"};
    if (!ctx_.online()) return AdError{kNoInternet, "No internet connection"};
    if (ctx_.settings.noFill) return AdError{kNoFill, "No fill"};
    return std::nullopt;
}

void LocalAdMediation::WhenInitialized(std::function<void()> start) {
    // Requests made before start-up are held and run when Init is called, as
    // the real SDK queues them.
    if (initialized_ || initFailed_) start();
    else waitingForInit_.push_back(std::move(start));
}

// Moves one format from Idle through Loading to Ready, or back to Idle on failure. The timer keeps
// a reference to format, so it must be one of this object's members and not a local.
void LocalAdMediation::StartLoad(Format& format, std::function<void()> onReady, std::function<void(AdError)> onFailed) {
    // The callbacks of this second request are dropped; those of the running load report the
    // result.
    if (format.state == LoadState::Loading) {
        Log::Debug("AdMediation: a load of this format is already running");
        return;
    }
    if (format.state == LoadState::Ready) {
        // The ad on hand is reported again without a new request or delay.
        ctx_.poster.Post(std::move(onReady));
        return;
    }
    format.state = LoadState::Loading;
    // What the network is told: personalised ads only with the user's consent.
    Log::Debug(std::string("AdMediation: ad request, personalised=") + (consent_.value_or(false) ? "true" : "false"));
    format.timer = ctx_.timers.After(ctx_.clock.Now(), ctx_.settings.loadDelaySeconds,
                                     [this, &format, onReady = std::move(onReady), onFailed = std::move(onFailed)] {
                                         // Zero means no timer is pending, so DestroyBanner will
                                         // not cancel one that has already fired.
                                         format.timer = 0;
                                         if (const auto error = LoadOutcome()) {
                                             // Idle before the failure is posted, so a loadFailed
                                             // handler can request a new load at once.
                                             format.state = LoadState::Idle;
                                             ctx_.poster.Post([onFailed, error = *error] { onFailed(error); });
                                             return;
                                         }
                                         format.state = LoadState::Ready;
                                         ctx_.poster.Post(onReady);
                                     });
}

// Builds one immutable record and shares it with the posted task. The counter runs across all
// formats: a banner and then an interstitial give "local-1" and "local-2".
void LocalAdMediation::RaiseImpression(const AdInfo& info) {
    auto data = std::make_shared<ImpressionData>();
    data->auctionId = "local-" + std::to_string(++impressionCount_);
    data->adUnit = info.adUnit;
    data->adNetwork = info.adNetwork;
    data->instanceName = info.instanceName;
    data->placement = info.placement;
    data->country = "US";
    data->revenue = info.revenue;
    data->precision = "BID";
    nlohmann::ordered_json all = {{"auctionId", data->auctionId},
                                  {"adUnit", data->adUnit},
                                  {"country", data->country},
                                  {"adNetwork", data->adNetwork},
                                  {"instanceName", data->instanceName},
                                  {"placement", data->placement},
                                  {"revenue", info.revenue},
                                  {"precision", data->precision}};
    // Compact, on one line, with the fields in the order above; invalid UTF-8 in a setting such as
    // the network name is replaced instead of throwing.
    data->allData = all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::shared_ptr<const ImpressionData> shared = std::move(data);
    ctx_.poster.Post([this, shared] {
        LogSdkEvent(kSdk, "impressionData", shared->ToString());
        impressionData.Raise(shared);
    });
}

// Returns true when the show must not go on, with fail already posted; the caller then only
// returns. On false, fail is never called.
bool LocalAdMediation::RefuseShow(const char* format, Format& load, std::function<void(AdError)> fail) {
    auto refuse = [&](AdError error) {
        Log::Debug(std::string("AdMediation: ") + format + " show failed: " + error.description);
        // Moving fail out is sound because each path through the function refuses at most once.
        ctx_.poster.Post([fail = std::move(fail), error] { fail(error); });
        return true;
    };
    if (load.state != LoadState::Ready) return refuse({kNotReady, "No ads to show"});
    // The loaded ad stays Ready here, so it can be shown once the screen is free.
    if (ctx_.presenter.IsShowing()) return refuse({kShowFailed, "Another full-screen ad is showing"});
    if (ctx_.settings.viewer == ViewerScript::NeverOpen) {
        load.state = LoadState::Idle;  // the ad was spent on the failed attempt
        return refuse({kShowFailed, "The ad failed to open"});
    }
    return false;
}

// --- Banner -------------------------------------------------------------

void LocalAdMediation::LoadBanner(BannerSize size, BannerPosition position) {
    LogSdkCall(kSdk, "LoadBanner",
               std::string("size=") + std::to_string(static_cast<int>(size)) + ", position=" + ToString(position));
    WhenInitialized([this, position] {
        // A new request replaces the banner on screen; it shows once it fills.
        if (bannerLoad_.state == LoadState::Ready) bannerLoad_.state = LoadState::Idle;
        // Set when the request runs, not when it is queued. If a load is already running, the
        // banner will take this new position although the first request's callbacks report it.
        bannerPosition_ = position;
        bannerHidden_ = false;
        bannerImpressionSent_ = false;
        const AdInfo info = MakeInfo("banner", "DefaultBanner", ctx_.settings.bannerRevenue);
        StartLoad(
            bannerLoad_,
            [this, info] {
                LogSdkEvent(kSdk, "banner loaded", info.ToString());
                banner.loaded.Raise(info);
                // Checked after the loaded event, because its handlers may have hidden or
                // destroyed the banner or asked for another. A hidden banner gets its impression
                // later, from DisplayBanner.
                if (!bannerHidden_ && !bannerImpressionSent_ && bannerLoad_.state == LoadState::Ready) {
                    bannerImpressionSent_ = true;
                    RaiseImpression(info);
                }
            },
            [this](AdError e) {
                LogSdkEvent(kSdk, "banner loadFailed", e.ToString());
                banner.loadFailed.Raise(e);
            });
    });
}

void LocalAdMediation::DisplayBanner() {
    LogSdkCall(kSdk, "DisplayBanner");
    bannerHidden_ = false;
    // Covers a banner that filled while hidden. Hiding and displaying the same banner again does
    // not count a second impression.
    if (bannerLoad_.state == LoadState::Ready && !bannerImpressionSent_) {
        bannerImpressionSent_ = true;
        RaiseImpression(MakeInfo("banner", "DefaultBanner", ctx_.settings.bannerRevenue));
    }
}

void LocalAdMediation::HideBanner() {
    LogSdkCall(kSdk, "HideBanner");
    // Only visibility changes: the load state stays, so DisplayBanner can bring the banner back
    // without a new load.
    bannerHidden_ = true;
}

void LocalAdMediation::DestroyBanner() {
    LogSdkCall(kSdk, "DestroyBanner");
    // Without the cancel, a load still waiting would later mark the reset format Ready, and the
    // destroyed banner would appear.
    if (bannerLoad_.timer) ctx_.timers.Cancel(bannerLoad_.timer);
    bannerLoad_ = Format{};
}

std::optional<BannerPosition> LocalAdMediation::VisibleBanner() const {
    // While a replacement banner loads the state is not Ready, so no strip is reported until it
    // fills.
    if (bannerLoad_.state != LoadState::Ready || bannerHidden_) return std::nullopt;
    return bannerPosition_;
}

// --- Interstitial -------------------------------------------------------

void LocalAdMediation::LoadInterstitial() {
    LogSdkCall(kSdk, "LoadInterstitial");
    WhenInitialized([this] {
        // Built when the load runs, so a request held until Init uses the settings of that moment.
        const AdInfo info = MakeInfo("interstitial", "DefaultInterstitial", ctx_.settings.interstitialRevenue);
        StartLoad(
            interstitialLoad_,
            [this, info] {
                LogSdkEvent(kSdk, "interstitial ready", info.ToString());
                interstitial.ready.Raise(info);
            },
            [this](AdError e) {
                LogSdkEvent(kSdk, "interstitial loadFailed", e.ToString());
                interstitial.loadFailed.Raise(e);
            });
    });
}

bool LocalAdMediation::IsInterstitialReady() const {
    LogSdkCall(kSdk, "IsInterstitialReady");
    return interstitialLoad_.state == LoadState::Ready;
}

void LocalAdMediation::ShowInterstitial() {
    LogSdkCall(kSdk, "ShowInterstitial");
    // Made before the checks because showFailed carries it too.
    const AdInfo info = MakeInfo("interstitial", "DefaultInterstitial", ctx_.settings.interstitialRevenue);
    if (RefuseShow("interstitial", interstitialLoad_, [this, info](AdError e) {
            LogSdkEvent(kSdk, "interstitial showFailed", e.ToString());
            interstitial.showFailed.Raise(e, info);
        }))
        return;
    // The ad is spent by opening, so IsInterstitialReady is false from here until another load
    // fills.
    interstitialLoad_.state = LoadState::Idle;

    const ServiceSettings& s = ctx_.settings;
    FullScreenPresenter::Request request;
    request.kind = FullScreenKind::Interstitial;
    request.duration = s.adWatchSeconds;
    // closableAfter stays 0, so the early close works at its set time. Otherwise Watch is due
    // exactly when the content ends, and one Tick both ends and closes it.
    if (s.viewer == ViewerScript::CloseEarly) {
        request.scripted = FullScreenPresenter::ScriptedAction::Close;
        request.scriptedAfter = s.earlyCloseSeconds;
    } else {
        request.scripted = FullScreenPresenter::ScriptedAction::Watch;
        request.scriptedAfter = s.adWatchSeconds;
    }
    // The flag for having ended first is ignored: closed is raised for an early close and a full
    // watch alike.
    request.onClosed = [this, info](bool) {
        ctx_.poster.Post([this, info] {
            LogSdkEvent(kSdk, "interstitial closed", info.ToString());
            interstitial.closed.Raise(info);
        });
    };
    ctx_.presenter.Open(std::move(request));
    ctx_.poster.Post([this, info] {
        LogSdkEvent(kSdk, "interstitial opened", info.ToString());
        interstitial.opened.Raise(info);
        interstitial.showSucceeded.Raise(info);
    });
    // The impression counts on opening, however long the ad is then watched.
    RaiseImpression(info);
}

// --- Rewarded video -----------------------------------------------------

void LocalAdMediation::LoadRewardedVideo() {
    LogSdkCall(kSdk, "LoadRewardedVideo");
    WhenInitialized([this] {
        const AdInfo info = MakeInfo("rewarded_video", "DefaultRewardedVideo", ctx_.settings.rewardedRevenue);
        StartLoad(
            rewardedLoad_,
            [this, info] {
                LogSdkEvent(kSdk, "rewarded ready", info.ToString());
                rewarded.ready.Raise(info);
            },
            [this](AdError e) {
                LogSdkEvent(kSdk, "rewarded loadFailed", e.ToString());
                rewarded.loadFailed.Raise(e);
            });
    });
}

bool LocalAdMediation::IsRewardedVideoAvailable() const {
    LogSdkCall(kSdk, "IsRewardedVideoAvailable");
    return rewardedLoad_.state == LoadState::Ready;
}

void LocalAdMediation::ShowRewardedVideo() {
    LogSdkCall(kSdk, "ShowRewardedVideo");
    const AdInfo info = MakeInfo("rewarded_video", "DefaultRewardedVideo", ctx_.settings.rewardedRevenue);
    if (RefuseShow("rewarded video", rewardedLoad_, [this, info](AdError e) {
            LogSdkEvent(kSdk, "rewarded showFailed", e.ToString());
            rewarded.showFailed.Raise(e, info);
        }))
        return;
    rewardedLoad_.state = LoadState::Idle;

    const ServiceSettings& s = ctx_.settings;
    FullScreenPresenter::Request request;
    request.kind = FullScreenKind::Rewarded;
    // The scripted close cannot come before this: with an early close at 2 seconds and the button
    // at 5, Tick keeps trying and succeeds on its first call at 5 seconds or later.
    request.closableAfter = s.rewardedCloseAfterSeconds;
    request.duration = s.rewardedDurationSeconds;
    if (s.viewer == ViewerScript::CloseEarly) {
        request.scripted = FullScreenPresenter::ScriptedAction::Close;
        request.scriptedAfter = s.earlyCloseSeconds;
    } else {
        request.scripted = FullScreenPresenter::ScriptedAction::Watch;
        request.scriptedAfter = s.rewardedDurationSeconds;
    }
    // The only source of the reward. An early close skips it and brings closed alone; a full watch
    // posts the reward before closed, since the presenter ends the content before releasing the
    // screen.
    request.onEnded = [this, info] {
        const AdPlacement placement{"DefaultRewardedVideo", "Virtual Item", 1};
        ctx_.poster.Post([this, info, placement] {
            LogSdkEvent(kSdk, "rewarded rewarded", placement.ToString());
            rewarded.rewarded.Raise(placement, info);
        });
    };
    request.onClosed = [this, info](bool) {
        ctx_.poster.Post([this, info] {
            LogSdkEvent(kSdk, "rewarded closed", info.ToString());
            rewarded.closed.Raise(info);
        });
    };
    ctx_.presenter.Open(std::move(request));
    ctx_.poster.Post([this, info] {
        LogSdkEvent(kSdk, "rewarded opened", info.ToString());
        rewarded.opened.Raise(info);
    });
    // Counted on opening as well, so an ad closed early without a reward still has its impression
    // and revenue.
    RaiseImpression(info);
}

}  // namespace eng
