#pragma once
// The consent platform of the mobile ads SDK. It asks the user for consent
// where the law requires it and leaves its answer in the device's preference
// store under the IAB keys (the additional-consent string under
// "IABTCF_AddtlConsent"). Callbacks arrive on the main thread.
#include <functional>
#include <optional>
#include <string>

namespace eng {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* ToString(ConsentStatus s);

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct FormError {
    int errorCode = 0;
    std::string message;
    std::string ToString() const { return "FormError " + std::to_string(errorCode) + ": " + message; }
};

class ConsentPlatform {
public:
    using Completion = std::function<void(std::optional<FormError> error)>;

    static constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";

    virtual ~ConsentPlatform() = default;
    // Forgets the stored answer; the next update asks again.
    virtual void Reset() = 0;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion onUpdated) = 0;
    // Shows the form when the last update found it required; completes at once
    // (asynchronously) when it is not.
    virtual void LoadAndShowConsentFormIfRequired(Completion onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus Status() const = 0;
};

}  // namespace eng
