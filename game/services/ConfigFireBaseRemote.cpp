/*
 * Chooses at start where the ad manager's two timing values come from: with a network it waits two
 * seconds and fetches them, without one it writes the fallbacks at once. The fetch callback leads
 * to FetchComplete, which logs the outcome, starts the activation and calls ShowData. ShowData can
 * therefore run twice for one fetch, and the run after the activation is the one that can pick up
 * newly fetched values.
 */
#include "game/services/ConfigFireBaseRemote.h"

#include <optional>

#include "engine/services/Services.h"
#include "game/services/ManagerAds.h"

namespace game {

namespace {
constexpr const char* kKeyTimeShowAds = "Time_Show_Ads";
constexpr const char* kKeyTimeRecallCMP = "isTimeRecallCMP";
}  // namespace

void ConfigFireBaseRemote::Start() {
    Services* s = Services::Current();
    if (s && s->Network().Any()) {
        StartCoroutine(IeDelayGetData());
        return;
    }
    Log::Debug("Error. Check internet connection!");
    if (ManagerAds::ins) {
        ManagerAds::ins->timeShowAds = kOfflineTimeShowAds;
        ManagerAds::ins->timeRecallCMP_Admob = kOfflineTimeRecallCMP;
    }
}

Sequence ConfigFireBaseRemote::IeDelayGetData() {
    co_await WaitSeconds{kFetchDelaySeconds};
    DelayGetData();
}

void ConfigFireBaseRemote::DelayGetData() { FetchDataAsync(); }

void ConfigFireBaseRemote::FetchDataAsync() {
    Log::Debug("Fetching data...");
    Services* s = Services::Current();
    if (!s) return;
    // The answer may arrive after this component is gone, so the callback holds a Ref and tests it
    // before calling FetchComplete.
    Ref<ConfigFireBaseRemote> self(this);
    s->Remote().FetchAsync(0.0, [self](const ServiceTask& task) {
        if (self) self->FetchComplete(task);
    });
}

void ConfigFireBaseRemote::FetchComplete(const ServiceTask& fetchTask) {
    Services* s = Services::Current();
    if (!s) return;
    RemoteConfig& remote = s->Remote();
    const ConfigInfo info = remote.Info();
    // Two results are examined in turn: the service's last fetch status decides whether to
    // activate, and the task's own state further down decides whether to call ShowData now.
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending: Log::Debug("Latest Fetch call still pending."); break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                Log::Debug("Fetch throttled until " + FormatWallTime(info.throttledEndTime));
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                Log::Debug("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Success:
            // The SDK switches to the fetched values only once the activation
            // has completed; ShowData below reads the values active before it.
            remote.ActivateAsync([self = Ref<ConfigFireBaseRemote>(this)](const ServiceTask&) {
                // The services are looked up again, since they may have been shut down while the
                // activation was running.
                Services* hub = Services::Current();
                if (!hub) return;
                Log::Debug("Remote data loaded and ready (last fetch time " +
                           FormatWallTime(hub->Remote().Info().fetchTime) + ").");
                if (self) self->ShowData();
            });
            break;
    }
    // Canceled and faulted are tested first, so ShowData is reached only by a completed task that
    // is neither.
    if (fetchTask.IsCanceled()) {
        Log::Debug("Fetch canceled.");
    } else if (fetchTask.IsFaulted()) {
        Log::Debug("Fetch encountered an error.");
    } else if (fetchTask.IsCompleted()) {
        Log::Debug("Fetch completed successfully!");
        ShowData();
    }
}

void ConfigFireBaseRemote::ShowData() {
    Services* s = Services::Current();
    if (!s) return;
    // Stored as served: the service is trusted for these two numbers. A key the
    // SDK holds no value for (on a first start, before the activation has
    // completed) reads as 0, which would unpace the interstitials: the ad
    // manager keeps its own value until one is served.
    auto served = [s](const char* key) -> std::optional<int64_t> {
        const ConfigValue value = s->Remote().GetValue(key);
        if (value.source == ValueSource::StaticValue) return std::nullopt;
        return value.LongValue();
    };
    const std::optional<int64_t> timeShowAds = served(kKeyTimeShowAds);
    Log::Debug("Time_Show_Ads: " + (timeShowAds ? std::to_string(*timeShowAds) : std::string("no value active yet")));
    const std::optional<int64_t> timeRecall = served(kKeyTimeRecallCMP);
    if (!ManagerAds::ins) return;
    // Each value is written on its own: if only the first key is served, say as 30, timeShowAds
    // becomes 30.0 and timeRecallCMP_Admob stays unchanged.
    if (timeShowAds) ManagerAds::ins->timeShowAds = static_cast<float>(*timeShowAds);
    if (timeRecall) ManagerAds::ins->timeRecallCMP_Admob = static_cast<float>(*timeRecall);
}

void RegisterConfigFireBaseRemote(eng::Registry& r) {
    r.Enum<DependencyStatus>("DependencyStatus", ENG_ENUM_NAMES(DependencyStatus, ENG_DEPENDENCY_STATUS_VALUES));
    r.Component<ConfigFireBaseRemote>("ConfigFireBaseRemote")
        .Field("dependencyStatus", &ConfigFireBaseRemote::dependencyStatus);
}

}  // namespace game
