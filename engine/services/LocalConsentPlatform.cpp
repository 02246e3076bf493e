/*
 * Keeps a consent status that decides whether ads may be requested. RequestConsentInfoUpdate works
 * it out after the load delay from the connection, the settings and any stored string; if the
 * result is Required, LoadAndShowConsentFormIfRequired opens a form, and Answer stores the reply
 * and moves the status to Obtained. Callers therefore run the update first and the form second.
 * Completions are queued on the main-thread poster rather than called directly.
 */
#include "engine/services/LocalConsentPlatform.h"

#include "engine/services/AdditionalConsent.h"
#include "engine/services/FullScreenPresenter.h"
#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceSettings.h"

namespace eng {

namespace {
constexpr const char* kSdk = "ConsentPlatform";
}  // namespace

const char* ToString(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "?";
}

std::vector<int> LocalConsentPlatform::ProviderIds() const {
    // The settings reader has checked the list.
    return AdditionalConsent::ParseIds(ctx_.settings.consentProviderIds).value_or(std::vector<int>{});
}

std::string LocalConsentPlatform::AcceptedString() const { return AdditionalConsent{2, ProviderIds(), {}}.ToString(); }

std::string LocalConsentPlatform::DeclinedString() const { return AdditionalConsent{2, {}, ProviderIds()}.ToString(); }

ConsentStatus LocalConsentPlatform::Status() const {
    LogSdkCall(kSdk, "Status");
    return status_;
}

// Both parts have to go: with the string left in place, the next update that needs consent would
// find it and return to Obtained.
void LocalConsentPlatform::Reset() {
    LogSdkCall(kSdk, "Reset");
    status_ = ConsentStatus::Unknown;
    preferences_.Remove(kAdditionalConsentKey);
}

// Unknown and Required both give false, so ads wait until an update or an answer has settled the
// matter.
bool LocalConsentPlatform::CanRequestAds() const {
    LogSdkCall(kSdk, "CanRequestAds");
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

void LocalConsentPlatform::Complete(const Completion& done, std::optional<FormError> error) {
    ctx_.poster.Post([done, error] {
        if (done) done(error);
    });
}

void LocalConsentPlatform::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion onUpdated) {
    LogSdkCall(kSdk, "RequestConsentInfoUpdate",
               std::string("tagForUnderAgeOfConsent=") + (parameters.tagForUnderAgeOfConsent ? "true" : "false"));
    ctx_.timers.After(ctx_.clock.Now(), ctx_.settings.loadDelaySeconds, [this, done = std::move(onUpdated)] {
        std::optional<FormError> error;
        // Conditions are read when the delay ends, not at the call, and a missing connection wins
        // over a scripted failure. Either error leaves status_ as it was.
        if (!ctx_.online()) {
            error = FormError{kNetworkError, "Error making request: no network connection."};
        } else if (ctx_.settings.consentUpdateFails) {
            error = FormError{kInternalError, "Internal error while updating consent information."};
        } else if (!ctx_.settings.consentRequired) {
            status_ = ConsentStatus::NotRequired;
        } else {
            // The presence of the string is what counts, so a stored refusal also gives Obtained
            // and the form is not asked for again.
            status_ = preferences_.GetString(kAdditionalConsentKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
        }
        LogSdkEvent(kSdk, "consent info updated",
                    error ? error->ToString() : std::string("status ") + ToString(status_));
        Complete(done, error);
    });
}

void LocalConsentPlatform::LoadAndShowConsentFormIfRequired(Completion onDismissed) {
    LogSdkCall(kSdk, "LoadAndShowConsentFormIfRequired");
    // Unknown also ends here without an error, so calling this before an update shows no form.
    if (status_ != ConsentStatus::Required) {
        Complete(onDismissed, std::nullopt);
        return;
    }
    const ServiceSettings& s = ctx_.settings;
    if (!ctx_.online()) {
        Complete(onDismissed, FormError{kNetworkError, "The consent form could not load: no network connection."});
        return;
    }
    if (s.consentAnswer == ConsentAnswer::Error) {
        Complete(onDismissed, FormError{kInternalError, "The consent form failed to load."});
        return;
    }
    FullScreenPresenter::Request request;
    request.kind = FullScreenKind::ConsentForm;
    // An accepting answer is scripted as Watch and a refusing one as Close; the bool given to
    // onClosed reaches Answer as accepted.
    request.scripted = s.consentAnswer == ConsentAnswer::Accept ? FullScreenPresenter::ScriptedAction::Watch
                                                                : FullScreenPresenter::ScriptedAction::Close;
    request.scriptedAfter = s.earlyCloseSeconds;
    request.onClosed = [this, onDismissed](bool accepted) { Answer(accepted, onDismissed); };
    // onDismissed was copied into onClosed, so it is still usable here when the presenter turns
    // the request down.
    if (!ctx_.presenter.Open(std::move(request))) {
        Complete(onDismissed, FormError{kInvalidOperation, "Another full-screen view is showing."});
        return;
    }
    LogSdkEvent(kSdk, "consent form shown");
}

void LocalConsentPlatform::Answer(bool accepted, const Completion& onDismissed) {
    // A declined form is still an answer: the platform records it and ads may
    // be requested (without personalisation).
    preferences_.SetString(kAdditionalConsentKey, accepted ? AcceptedString() : DeclinedString());
    // Set before the completion is queued, so CanRequestAds is already true when the callback
    // runs.
    status_ = ConsentStatus::Obtained;
    LogSdkEvent(kSdk, "consent form dismissed", accepted ? "consent given" : "consent refused");
    Complete(onDismissed, std::nullopt);
}

}  // namespace eng
