#pragma once
// A test double for the analytics SDK: records what it is asked, reports no
// missing dependencies, and writes nothing anywhere.
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ServiceProviders.h"

namespace eng::testing {

struct AnalyticsRecord {
    std::vector<std::string> events;
    std::vector<std::string> parameterNames;  // of the last event with parameters
    bool collection = false;
};

class RecordingAnalytics final : public Analytics {
public:
    explicit RecordingAnalytics(std::shared_ptr<AnalyticsRecord> record) : record_(std::move(record)) {}
    void CheckAndFixDependencies(DependencyContinuation continuation) override {
        record_->events.push_back("<dependency check>");
        if (continuation) continuation(DependencyStatus::Available);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { record_->collection = enabled; }
    bool AnalyticsCollectionEnabled() const override { return record_->collection; }
    void LogEvent(const std::string& name) override { record_->events.push_back(name); }
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        record_->events.push_back(name);
        record_->parameterNames.clear();
        for (const auto& p : parameters) record_->parameterNames.push_back(p.name);
    }
    void WaitForDependencyChecks() override {}

private:
    std::shared_ptr<AnalyticsRecord> record_;
};

// The local providers plus the recording analytics under "recording".
inline ServiceProviders WithRecordingAnalytics(std::shared_ptr<AnalyticsRecord> record) {
    ServiceProviders providers = ServiceProviders::Local();
    providers.analytics.Add("recording",
                            [record](const SdkContext&) { return std::make_unique<RecordingAnalytics>(record); });
    return providers;
}

}  // namespace eng::testing
