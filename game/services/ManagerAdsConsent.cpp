// The consent check: whether the stored answer allows personalised ads, the
// form when no answer is stored, and the re-check during play.
//
// The stored additional-consent string is read as the format it is: the
// mediation partner may personalise ads only when its provider id is among the
// consented ones. A declined form stores the id as disclosed only, which is an
// answer (the form is not asked again) but no consent. Failures of the consent
// platform never block ads, and never count as consent either.
#include "game/services/ManagerAds.h"

#include "engine/services/AdditionalConsent.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "game/audio/AudioManager.h"
#include "game/services/ManagerAdsSupport.h"
#include "game/storage/Prefs.h"

namespace game {

namespace {
// The additional-consent provider id of the mediation partner.
constexpr int kConsentProviderId = 2878;
// Interval of the consent re-check until the remote configuration sets one.
constexpr float kDefaultRecallCMPSeconds = 120.0f;
}  // namespace

ManagerAds::CMPAnswer ManagerAds::ReadCMPAnswer(bool log) const {
    Services* s = sdk();
    const DevicePlatform platform = s ? s->Platform() : DevicePlatform::Other;
    // Only the two phone platforms have a consent platform to ask.
    if (platform == DevicePlatform::Other) return {true, true};
    const std::string key = ConsentPlatform::kAdditionalConsentKey;
    const std::string stored =
        platform == DevicePlatform::Ios ? Prefs::Store().GetString(key) : s->DevicePreferences().GetString(key, "");
    if (log) Log::Error("CMPString: " + stored);
    const auto parsed = AdditionalConsent::Parse(stored);
    if (!parsed) {
        if (log && !stored.empty()) Log::Error("CMP: the stored consent string is malformed; no consent: " + stored);
        return {false, false};
    }
    return {true, parsed->Consents(kConsentProviderId)};
}

bool ManagerAds::isCMPConsent() const { return ReadCMPAnswer(true).consent; }

bool ManagerAds::HasCMPAnswer() const { return ReadCMPAnswer(false).answered; }

void ManagerAds::StarCMP_Admob() {
    Log::Error(std::string("CMP: START :isCMPConsent: ") + TrueFalse(isCMPConsent()));
    InitLoadAds(false);
    if (HasCMPAnswer()) {
        // The player has answered before: their answer stands, the form stays away.
        if (Services* s = sdk()) s->Mediation().SetConsent(isCMPConsent());
        InitLoadingAds();
    } else {
        ResetCMP_Admob();
    }
}

void ManagerAds::ResetCMP_Admob() {
    Services* s = sdk();
    if (!s) return;
    s->Consent().Reset();
    Ref<ManagerAds> self(this);
    s->Consent().RequestConsentInfoUpdate(ConsentRequestParameters{false}, [self](std::optional<FormError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void ManagerAds::OnConsentInfoUpdated(std::optional<FormError> error) {
    Services* s = sdk();
    if (!s) return;
    if (error) {
        // Ads still load, without personalisation, until the player answers.
        s->Mediation().SetConsent(false);
        InitLoadingAds();
        Log::Error("CMP: consent information update failed: " + error->ToString());
        return;
    }
    // Play stops only while a form is actually up; where none is needed the
    // platform answers at once and nobody should see the game freeze.
    if (s->Consent().Status() == ConsentStatus::Required) FreezeForConsentForm();
    Ref<ManagerAds> self(this);
    s->Consent().LoadAndShowConsentFormIfRequired([self](std::optional<FormError> formError) {
        if (self) self->OnConsentFormDismissed(std::move(formError));
    });
}

void ManagerAds::FreezeForConsentForm() {
    if (consentFormFroze_) return;
    consentFormFroze_ = true;
    if (AudioManager::ins) AudioManager::ins->PauseSound();
    Time::SetTimeScale(0.0f);
}

void ManagerAds::UnfreezeAfterConsentForm() {
    if (!consentFormFroze_) return;
    consentFormFroze_ = false;
    Time::SetTimeScale(1.0f);
    if (AudioManager::ins) AudioManager::ins->ContinueSound();
}

void ManagerAds::OnConsentFormDismissed(std::optional<FormError> error) {
    Services* s = sdk();
    if (!s) {
        UnfreezeAfterConsentForm();
        return;
    }
    if (error) {
        UnfreezeAfterConsentForm();
        s->Mediation().SetConsent(false);
        InitLoadingAds();
        Log::Error("CMP: consent form failed: " + error->ToString());
        return;
    }
    if (s->Consent().CanRequestAds()) {
        const bool consent = isCMPConsent();
        Log::Error(std::string("CMP: START 03 : ") + TrueFalse(consent));
        s->Mediation().SetConsent(consent);
    } else {
        s->Mediation().SetConsent(false);
    }
    InitLoadingAds();
    UnfreezeAfterConsentForm();
}

void ManagerAds::CheckShowCMP_Admob() {
    StopCheckShowCMP_Admob();
    m_corCheckShowCMP_Admob = StartCoroutine(IeCheckShowCMP_Admob());
}

void ManagerAds::StopCheckShowCMP_Admob() { StopCoroutine(m_corCheckShowCMP_Admob); }

Sequence ManagerAds::IeCheckShowCMP_Admob() {
    // One sequence loops instead of restarting itself, so its handle stays the
    // one to stop.
    for (;;) {
        co_await WaitSeconds{timeRecallCMP_Admob > 0.0f ? timeRecallCMP_Admob : kDefaultRecallCMPSeconds};
        Services* s = sdk();
        if (!s || !s->Consent().CanRequestAds()) co_return;
        // Where the law asks for no consent there is nothing to ask again for.
        if (s->Consent().Status() == ConsentStatus::NotRequired) co_return;
        if (isCMPConsent() || HasCMPAnswer()) co_return;
        ResetCMP_Admob();
    }
}

}  // namespace game
