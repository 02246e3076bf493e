// The consent check: whether the stored answer allows personalised ads, the
// form when no answer is stored, and the re-check during play.
#include "game/services/ManagerAds.h"

#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "game/audio/AudioManager.h"
#include "game/services/ManagerAdsSupport.h"
#include "game/storage/Prefs.h"

namespace game {

namespace {
// The additional-consent provider the game looks for in the consent string.
constexpr const char* kConsentProviderId = "2878";
// Interval of the consent re-check until the remote configuration sets one.
constexpr float kDefaultRecallCMPSeconds = 120.0f;
}  // namespace

bool ManagerAds::isCMPConsent() const {
    Services* s = sdk();
    const DevicePlatform platform = s ? s->Platform() : DevicePlatform::Other;
    if (platform == DevicePlatform::Other) return true;
    const std::string key = ConsentPlatform::kAdditionalConsentKey;
    const std::string consent = platform == DevicePlatform::Ios ? Prefs::Store().GetString(key)
                                                                : s->DevicePreferences().GetString(key, "");
    Log::Error("CMPString: " + consent);
    return consent.find(kConsentProviderId) != std::string::npos || consent.size() > 3;
}

void ManagerAds::StarCMP_Admob() {
    Log::Error(std::string("CMP: START :isCMPConsent: ") + TrueFalse(isCMPConsent()));
    InitLoadAds(false);
    if (isCMPConsent()) {
        if (Services* s = sdk()) s->Mediation().SetConsent(true);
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
        // A consent failure never blocks ads.
        s->Mediation().SetConsent(true);
        InitLoadingAds();
        Log::Error("CMP: consent information update failed: " + error->ToString());
        return;
    }
    if (AudioManager::ins) AudioManager::ins->PauseSound();
    Time::SetTimeScale(0.0f);
    Ref<ManagerAds> self(this);
    s->Consent().LoadAndShowConsentFormIfRequired([self](std::optional<FormError> formError) {
        if (self) self->OnConsentFormDismissed(std::move(formError));
    });
}

void ManagerAds::OnConsentFormDismissed(std::optional<FormError> error) {
    Services* s = sdk();
    auto unfreeze = [] {
        Time::SetTimeScale(1.0f);
        if (AudioManager::ins) AudioManager::ins->ContinueSound();
    };
    if (!s) {
        unfreeze();
        return;
    }
    if (error) {
        unfreeze();
        s->Mediation().SetConsent(true);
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
    unfreeze();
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
        if (!s || !s->Consent().CanRequestAds() || isCMPConsent()) co_return;
        ResetCMP_Admob();
    }
}

}  // namespace game
