#pragma once
#include "engine/services/ServiceContext.h"
#include "engine/services/Social.h"

namespace eng {

// Starts after the load delay, or fails to when the settings say so; a
// repeated Init completes again without harm.
class LocalSocial final : public Social {
public:
    explicit LocalSocial(ServiceContext context) : ctx_(std::move(context)) {}

    bool IsInitialized() const override;
    void Init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHide) override;
    void ActivateApp() override;

    int Activations() const { return activations_; }

private:
    ServiceContext ctx_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace eng
