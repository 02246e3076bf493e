/*
 * Logs and traces events, appends them to a JSON lines file while collection is on, and answers
 * dependency checks from a status named in the settings. Events are written on the caller's
 * thread, whereas a check gets a thread of its own and runs the continuation there. The collection
 * flag is atomic and a mutex guards the thread list. Destruction joins the threads still in that
 * list.
 */
#include "engine/services/LocalAnalytics.h"

#include "engine/core/Trace.h"

#include <nlohmann/json.hpp>

#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceSettings.h"

namespace eng {

namespace {

constexpr const char* kSdk = "Analytics";

// Read in both directions, by ToString and by ParseDependencyStatus, so a status without a row
// prints as "?" and cannot be chosen in the settings.
constexpr std::pair<const char*, DependencyStatus> kStatusNames[] = {
    {"Available", DependencyStatus::Available},
    {"UnavailableDisabled", DependencyStatus::UnavailableDisabled},
    {"UnavailableInvalid", DependencyStatus::UnavailableInvalid},
    {"UnavailableMissing", DependencyStatus::UnavailableMissing},
    {"UnavailablePermission", DependencyStatus::UnavailablePermission},
    {"UnavailableUpdaterequired", DependencyStatus::UnavailableUpdaterequired},
    {"UnavailableUpdating", DependencyStatus::UnavailableUpdating},
    {"UnavailableOther", DependencyStatus::UnavailableOther},
};

}  // namespace

const char* ToString(DependencyStatus s) {
    for (const auto& [name, value] : kStatusNames)
        if (value == s) return name;
    return "?";
}

// The match is exact and case-sensitive; on failure out keeps its former value.
bool ParseDependencyStatus(const std::string& name, DependencyStatus& out) {
    for (const auto& [text, value] : kStatusNames) {
        if (name == text) {
            out = value;
            return true;
        }
    }
    return false;
}

LocalAnalytics::LocalAnalytics(ServiceContext context)
    : ctx_(std::move(context)),
      file_(ctx_.settings.dataDirectory / kFileName),
      collectionEnabled_(ctx_.settings.analyticsCollectionDefault) {}

LocalAnalytics::~LocalAnalytics() { WaitForDependencyChecks(); }

void LocalAnalytics::WaitForDependencyChecks() {
    std::vector<std::thread> running;
    {
        // Just the swap happens under the lock. Joining with it held would deadlock if a
        // continuation called CheckAndFixDependencies, which takes the same mutex.
        std::lock_guard lock(threadsMutex_);
        running.swap(checks_);
    }
    for (auto& t : running) t.join();
}

void LocalAnalytics::CheckAndFixDependencies(DependencyContinuation continuation) {
    LogSdkCall(kSdk, "CheckAndFixDependencies");
    DependencyStatus status = DependencyStatus::Available;
    if (!ParseDependencyStatus(ctx_.settings.analyticsDependencyStatus, status)) {
        Log::Warning("Analytics: unknown dependency status \"" + ctx_.settings.analyticsDependencyStatus +
                     "\" in the settings; reporting UnavailableOther");
        status = DependencyStatus::UnavailableOther;
    }
    std::lock_guard lock(threadsMutex_);
    // The thread captures values rather than this. Once finished, it stays in checks_ until it is
    // joined.
    checks_.emplace_back([status, continuation = std::move(continuation)] {
        LogSdkEvent(kSdk, "dependency check completed", ToString(status));
        if (continuation) continuation(status);
    });
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    LogSdkCall(kSdk, "SetAnalyticsCollectionEnabled", enabled ? "true" : "false");
    collectionEnabled_.store(enabled);
}

bool LocalAnalytics::AnalyticsCollectionEnabled() const {
    LogSdkCall(kSdk, "AnalyticsCollectionEnabled");
    return collectionEnabled_.load();
}

void LocalAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    // Starts as an object so that an event without parameters is stored with {} instead of null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : parameters) {
        // The visit stores whichever alternative is held under its matching JSON type; a repeated
        // name keeps the last value.
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    // Text that is not valid UTF-8 is written with replacement characters
    // rather than dropping the event.
    const auto text = [](const nlohmann::ordered_json& j) {
        return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    LogSdkCall(kSdk, "LogEvent", parameters.empty() ? text(name) : text(name) + ", " + text(params));
    Trace::Emit(TraceKind::Analytics, parameters.empty() ? name : name + " " + text(params));
    // Tested after the log and trace calls, so with collection off an event still shows up there
    // and just the file line is skipped.
    if (!collectionEnabled_.load()) {
        Log::Debug("Analytics: collection is off; event " + name + " not recorded");
        return;
    }
    nlohmann::ordered_json line;
    line["name"] = name;
    line["parameters"] = std::move(params);
    line["time"] = FormatIsoTime(ctx_.clock.Wall());
    line["appTime"] = ctx_.clock.Now();
    file_.Append(text(line));
}

}  // namespace eng
