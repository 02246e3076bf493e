#pragma once
// The remote configuration SDK: fetch values from the service, activate them,
// read them by key. Continuations run on the main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/ServiceClock.h"

namespace eng {

// The outcome of an asynchronous SDK operation, in the shape of a finished
// task: completed, faulted with an error, or cancelled.
struct ServiceTask {
    enum class Status { Completed, Faulted, Canceled };
    Status status = Status::Completed;
    std::string error;
    bool result = false;  // the operation's value where it has one (activation: something changed)

    bool IsCompleted() const { return true; }  // handed over only once finished
    bool IsCompletedSuccessfully() const { return status == Status::Completed; }
    bool IsFaulted() const { return status == Status::Faulted; }
    bool IsCanceled() const { return status == Status::Canceled; }
};

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    WallTime throttledEndTime{};
    WallTime fetchTime{};  // of the last successful fetch
};

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

// A configuration value as text, read in the type the caller wants; text that
// does not parse reads as 0 / false.
struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::StaticValue;

    int64_t LongValue() const;
    double DoubleValue() const;
    bool BooleanValue() const;
    const std::string& StringValue() const { return text; }
};

class RemoteConfig {
public:
    using TaskContinuation = std::function<void(const ServiceTask&)>;

    virtual ~RemoteConfig() = default;
    // Cached values younger than the expiry are reused without asking the
    // service; an expiry of 0 always asks.
    virtual void FetchAsync(double cacheExpirationSeconds, TaskContinuation continuation) = 0;
    virtual void ActivateAsync(TaskContinuation continuation) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace eng
