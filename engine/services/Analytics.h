#pragma once
// The analytics SDK: a dependency check, a collection switch and named events,
// one of which ("ad_impression") carries parameters.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>
#include "engine/core/EnumList.h"

namespace eng {

// Result of the dependency check; 0 means every dependency is present.
// clang-format off
#define ENG_DEPENDENCY_STATUS_VALUES(X) \
    X(Available)                        \
    X(UnavailableDisabled)              \
    X(UnavailableInvalid)               \
    X(UnavailableMissing)               \
    X(UnavailablePermission)            \
    X(UnavailableUpdaterequired)        \
    X(UnavailableUpdating)              \
    X(UnavailableOther)
// clang-format on
enum class DependencyStatus { ENG_DEPENDENCY_STATUS_VALUES(ENG_ENUM_VALUE) };
const char* ToString(DependencyStatus s);
bool ParseDependencyStatus(const std::string& name, DependencyStatus& out);

struct EventParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;
};

class Analytics {
public:
    using DependencyContinuation = std::function<void(DependencyStatus)>;

    virtual ~Analytics() = default;
    // The continuation runs on a worker thread, not the main thread: it may
    // only do thread-safe work (switch collection, write a log line).
    virtual void CheckAndFixDependencies(DependencyContinuation continuation) = 0;
    // Safe from any thread.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual bool AnalyticsCollectionEnabled() const = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
    // Blocks until the continuations of the dependency checks started so far
    // have run; the hub calls it before it goes away.
    virtual void WaitForDependencyChecks() = 0;
};

}  // namespace eng
