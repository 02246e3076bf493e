#pragma once
// A consent platform that asks through the full-screen presenter (a window
// shows the form; headless, the scripted answer decides) and stores its
// additional-consent string in the device's preference store (on iOS, the
// user defaults the engine's key-value store reads).
#include <vector>

#include "engine/services/ConsentPlatform.h"
#include "engine/services/PreferenceStore.h"
#include "engine/services/ServiceContext.h"

namespace eng {

class LocalConsentPlatform final : public ConsentPlatform {
public:
    static constexpr int kInternalError = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kInvalidOperation = 3;

    LocalConsentPlatform(ServiceContext context, PreferenceStore& preferences)
        : ctx_(std::move(context)), preferences_(preferences) {}

    void Reset() override;
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion onUpdated) override;
    void LoadAndShowConsentFormIfRequired(Completion onDismissed) override;
    bool CanRequestAds() const override;
    ConsentStatus Status() const override;

    // The strings a completed form stores: every listed provider consented
    // to, or every one only disclosed.
    std::string AcceptedString() const;
    std::string DeclinedString() const;

private:
    std::vector<int> ProviderIds() const;
    void Answer(bool accepted, const Completion& onDismissed);
    void Complete(const Completion& done, std::optional<FormError> error);

    ServiceContext ctx_;
    PreferenceStore& preferences_;
    ConsentStatus status_ = ConsentStatus::Unknown;
};

}  // namespace eng
