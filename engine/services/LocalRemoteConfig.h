#pragma once
// Remote configuration served from the settings: a fetch takes the load delay,
// fails without network, can be throttled, and fills the fetched set, which
// activation makes the active one on the next frame.
#include <map>
#include <optional>

#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceContext.h"

namespace eng {

class LocalRemoteConfig final : public RemoteConfig {
public:
    explicit LocalRemoteConfig(ServiceContext context) : ctx_(std::move(context)) {}

    void FetchAsync(double cacheExpirationSeconds, TaskContinuation continuation) override;
    void ActivateAsync(TaskContinuation continuation) override;
    ConfigInfo Info() const override;
    ConfigValue GetValue(const std::string& key) const override;

private:
    void Finish(const TaskContinuation& continuation, ServiceTask task);
    void FinishFetch(const TaskContinuation& continuation);

    ServiceContext ctx_;
    ConfigInfo info_;
    std::optional<double> lastSuccessAt_;
    std::map<std::string, std::string> fetched_;
    bool fetchedPending_ = false;  // fetched values not yet activated
    std::map<std::string, std::string> active_;
};

}  // namespace eng
