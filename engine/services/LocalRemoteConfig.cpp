/*
 * Serves configuration values in two stages. FetchAsync waits out the load delay and FinishFetch
 * copies the settings' values into a fetched set; ActivateAsync later turns that set into the
 * active one, which is the one GetValue reads. A caller therefore fetches, activates and waits for
 * that completion before reading new values. Info reports how the latest fetch stands, and
 * ConfigValue turns the stored text into numbers or booleans when asked.
 */
#include "engine/services/LocalRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/services/ServiceSettings.h"

namespace eng {

namespace {
constexpr const char* kSdk = "RemoteConfig";
}  // namespace

int64_t ConfigValue::LongValue() const {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both checks are needed: "45.0" parses as 45 but stops at the point, so it goes on to the
    // decimal route and still gives 45, while "45.5" ends as 0.
    if (ec == std::errc() && ptr == end) return value;
    // The service may hold a whole number written as a decimal ("45.0").
    const double d = DoubleValue();
    // The bound stays below the int64 maximum of about 9.22e18, since casting a double outside
    // that range is undefined.
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
    return 0;
}

double ConfigValue::DoubleValue() const {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to parse; "12abc" gives 0.0, not 12.
    return ec == std::errc() && ptr == end ? value : 0.0;
}

bool ConfigValue::BooleanValue() const {
    std::string lower = text;
    // Taking unsigned char matters, as std::tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

void LocalRemoteConfig::Finish(const TaskContinuation& continuation, ServiceTask task) {
    ctx_.poster.Post([continuation, task] {
        if (continuation) continuation(task);
    });
}

void LocalRemoteConfig::FetchAsync(double cacheExpirationSeconds, TaskContinuation continuation) {
    LogSdkCall(kSdk, "FetchAsync", "cacheExpiration=" + std::to_string(cacheExpirationSeconds));
    const double now = ctx_.clock.Now();
    // An expiration of zero skips the cache and makes a request. Otherwise a success at 100 with
    // an expiration of 60 is still fresh at 159 and stale at 160.
    if (cacheExpirationSeconds > 0.0 && lastSuccessAt_ && now - *lastSuccessAt_ < cacheExpirationSeconds) {
        Log::Debug("RemoteConfig: cached values are fresh; no request made");
        info_.lastFetchStatus = LastFetchStatus::Success;
        Finish(continuation, {});
        return;
    }
    info_.lastFetchStatus = LastFetchStatus::Pending;
    ctx_.timers.After(now, ctx_.settings.loadDelaySeconds,
                      [this, continuation = std::move(continuation)] { FinishFetch(continuation); });
}

void LocalRemoteConfig::FinishFetch(const TaskContinuation& continuation) {
    const ServiceSettings& s = ctx_.settings;
    const double now = ctx_.clock.Now();
    // Leaves fetched_, active_ and lastSuccessAt_ alone, so a failed fetch costs no values and
    // does not extend the cache.
    auto fail = [&](FetchFailureReason reason, std::string error) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = reason;
        LogSdkEvent(kSdk, "fetch failed", error);
        Finish(continuation, {ServiceTask::Status::Faulted, std::move(error)});
    };
    if (!ctx_.online()) return fail(FetchFailureReason::Error, "No network connection");
    if (info_.throttledEndTime > ctx_.clock.Wall())
        return fail(FetchFailureReason::Throttled, "Fetch throttled until " + FormatWallTime(info_.throttledEndTime));
    // Reached when no window is open. While the setting is positive, such a fetch opens a new
    // window and fails, so the values below are not reached.
    if (s.remoteThrottleSeconds > 0.0) {
        info_.throttledEndTime = ctx_.clock.WallAt(now + s.remoteThrottleSeconds);
        return fail(FetchFailureReason::Throttled, "Fetch throttled until " + FormatWallTime(info_.throttledEndTime));
    }
    if (s.remoteFetchFails) return fail(FetchFailureReason::Error, "The service returned an error");

    fetched_ = s.remoteValues;
    fetchedPending_ = true;
    lastSuccessAt_ = now;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = ctx_.clock.Wall();
    LogSdkEvent(kSdk, "fetch completed", std::to_string(fetched_.size()) + " values");
    Finish(continuation, {});
}

void LocalRemoteConfig::ActivateAsync(TaskContinuation continuation) {
    LogSdkCall(kSdk, "ActivateAsync");
    // As with the service's own SDK, the fetched values become the active ones
    // on a later frame, and the completion follows: a read right after the
    // call still sees the values active before it.
    ctx_.timers.After(ctx_.clock.Now(), 0.0, [this, continuation = std::move(continuation)] {
        // Computed before the copy, which would make the two sets equal. A repeat activation with
        // no fetch in between reports false.
        const bool changed = fetchedPending_ && fetched_ != active_;
        if (fetchedPending_) active_ = fetched_;
        fetchedPending_ = false;
        LogSdkEvent(kSdk, "activation completed", changed ? "values changed" : "nothing new");
        ServiceTask task;
        task.result = changed;
        Finish(continuation, task);
    });
}

ConfigInfo LocalRemoteConfig::Info() const {
    LogSdkCall(kSdk, "Info");
    return info_;
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    const auto it = active_.find(key);
    // The source tells a missing key from one that has a remote value.
    ConfigValue value = it == active_.end() ? ConfigValue{"", ValueSource::StaticValue}
                                            : ConfigValue{it->second, ValueSource::RemoteValue};
    LogSdkCall(kSdk, "GetValue", key + " -> \"" + value.text + "\"");
    return value;
}

}  // namespace eng
