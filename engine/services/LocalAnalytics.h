#pragma once
// Analytics recorded on this machine: every event that collection lets through
// becomes one JSON line in the data directory:
//   {"name": ..., "parameters": {...}, "time": "<UTC ISO time>", "appTime": <service seconds>}
// The
// dependency check runs on its own thread, as the real one does.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesFile.h"
#include "engine/services/ServiceContext.h"

namespace eng {

class LocalAnalytics final : public Analytics {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";

    explicit LocalAnalytics(ServiceContext context);
    ~LocalAnalytics() override;  // waits for running dependency checks

    void CheckAndFixDependencies(DependencyContinuation continuation) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    bool AnalyticsCollectionEnabled() const override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

    const std::filesystem::path& File() const { return file_.File(); }
    void WaitForDependencyChecks() override;

private:
    ServiceContext ctx_;
    JsonLinesFile file_;
    std::atomic<bool> collectionEnabled_;
    std::mutex threadsMutex_;
    std::vector<std::thread> checks_;
};

}  // namespace eng
