/*
 * Checks how the answer to the consent form is stored, read back and passed to the ad mediation.
 * Most tests choose settings on the rig, boot it, and step a few seconds while watching for the
 * form and for a stopped time scale. They then compare the mediation's consent value and the log
 * lines. Settings have to be made before Boot or StartServices, and log counts are taken as a
 * baseline wherever startup may already have written the same line.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ServicesRig.h"
#include "engine/storage/KeyValueStore.h"
#include "game/storage/Prefs.h"

using namespace game;

namespace {

constexpr const char* kKey = ConsentPlatform::kAdditionalConsentKey;

// Steps `seconds` of frames and tells whether the consent form was up and
// whether play ever stood still.
struct Watch {
    bool sawForm = false;
    bool frozen = false;
    // Has to be judged frame by frame: sawForm and frozen can both be true without having happened
    // at the same moment.
    bool frozenWithoutForm = false;
};
Watch RunWatching(ServicesRig& r, float seconds) {
    Watch w;
    const int frames = static_cast<int>(seconds / ServicesRig::kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
        r.Step();
        const auto screen = r.hub->FullScreen();
        // The screen is tested before its kind is read, as there may be none showing.
        const bool form = screen && screen->kind == FullScreenKind::ConsentForm;
        const bool frozen = Time::timeScale() == 0.0f;
        w.sawForm = w.sawForm || form;
        w.frozen = w.frozen || frozen;
        w.frozenWithoutForm = w.frozenWithoutForm || (frozen && !form);
    }
    return w;
}

}  // namespace

TEST(Consent, StoredStringDecidesConsent) {
    struct Case {
        DevicePlatform platform;
        // Optional, so that a device where nothing was ever stored is a case of its own.
        std::optional<std::string> stored;
        bool consent;
        bool malformed;
    };
    // The id has to be a whole entry of the consented field: "2~35.2878.9~dv." gives consent,
    // while "2~28789~dv." does not, though its text contains 2878. A string starting with 1 may
    // end after that field, but one starting with 2 and lacking the "dv." part is malformed.
    // Malformed strings count as no consent and are logged; an absent one is not reported as
    // malformed.
    const Case cases[] = {
        {DevicePlatform::Android, std::nullopt, false, false},
        {DevicePlatform::Android, "", false, false},
        {DevicePlatform::Android, "2~2878~dv.", true, false},
        {DevicePlatform::Android, "2~~dv.2878", false, false},  // declined: disclosed, not consented
        {DevicePlatform::Android, "2~35.2878.9~dv.", true, false},
        {DevicePlatform::Android, "1~2878", true, false},
        {DevicePlatform::Android, "2~28789~dv.", false, false},
        {DevicePlatform::Android, "2878", false, true},
        {DevicePlatform::Android, "2~2878", false, true},
        {DevicePlatform::Android, "garbage that is long", false, true},
        {DevicePlatform::Ios, "2~2878~dv.", true, false},
        {DevicePlatform::Ios, "2~~dv.2878", false, false},
        {DevicePlatform::Other, std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.platform) + std::string(" \"") + c.stored.value_or("<none>") + "\"");
        ServicesRig r("consent-string");
        r.settings.platform = c.platform;
        r.StartServices();
        if (c.stored) {
            // The key is the same on both platforms but the store differs: the game's own Prefs
            // store on iOS, the device preferences otherwise.
            if (c.platform == DevicePlatform::Ios) Prefs::Store().SetString(kKey, *c.stored);
            else r.hub->DevicePreferences().SetString(kKey, *c.stored);
        }
        auto* ads = r.world->CreateGameObject("ManagerAds")->AddComponent<ManagerAds>();
        // Cleared right before the call, so the lines checked below come from isCMPConsent and not
        // from startup.
        Log::Clear();
        EXPECT_EQ(ads->isCMPConsent(), c.consent);
        // Other platforms do not read any store.
        EXPECT_EQ(Log::Contains("CMPString: "), c.platform != DevicePlatform::Other);
        EXPECT_EQ(Log::Contains("malformed"), c.malformed);
    }
}

TEST(Consent, TheAnswerReachesTheMediationNowAndAtTheNextStart) {
    struct Case {
        DevicePlatform platform;
        ConsentAnswer answer;
        bool consent;
    };
    const Case cases[] = {
        {DevicePlatform::Android, ConsentAnswer::Accept, true},
        {DevicePlatform::Android, ConsentAnswer::Decline, false},
        {DevicePlatform::Ios, ConsentAnswer::Accept, true},
        {DevicePlatform::Ios, ConsentAnswer::Decline, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.platform) + std::string(" ") + ToString(c.answer));
        ServicesRig r("consent-answer");
        r.settings.platform = c.platform;
        r.settings.consentAnswer = c.answer;
        r.Boot();
        const Watch first = RunWatching(r, 4.0f);
        EXPECT_TRUE(first.sawForm);
        // Time may stand still only while the form is up, and must run again once it has been
        // answered.
        EXPECT_FALSE(first.frozenWithoutForm);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        // Compared as an optional, so a decline has to reach the mediation as an explicit false; a
        // value that was never set would fail.
        EXPECT_EQ(r.mediation().Consent(), std::optional<bool>(c.consent));
        EXPECT_TRUE(Log::Contains(std::string("CMP: START 03 : ") + (c.consent ? "True" : "False")));
        EXPECT_TRUE(Log::Contains("Loading the app open ad."));
        if (!c.consent) {
            EXPECT_FALSE(Log::Contains("ad request, personalised=true"));
        }

        // The next start keeps the answer: no form, the same consent.
        Log::Clear();
        r.Restart();
        const Watch second = RunWatching(r, 4.0f);
        EXPECT_FALSE(second.sawForm);
        EXPECT_FALSE(second.frozen);
        EXPECT_FALSE(Log::Contains("ConsentPlatform.Reset()"));
        EXPECT_TRUE(Log::Contains(std::string("CMP: START :isCMPConsent: ") + (c.consent ? "True" : "False")));
        EXPECT_EQ(r.mediation().Consent(), std::optional<bool>(c.consent));
        EXPECT_TRUE(Log::Contains("Loading the app open ad."));
        if (!c.consent) {
            EXPECT_FALSE(Log::Contains("ad request, personalised=true"));
        }
    }
}

// One case fails at the form and the other at the information update before it. Both must end with
// consent set to false, time running and ads loading, and without the START 03 line that an
// answered form produces.
TEST(Consent, FailuresLeaveConsentFalseAndStillLetAdsLoad) {
    struct Case {
        const char* name;
        ConsentAnswer answer;
        bool updateFails;
        const char* line;
    };
    const Case cases[] = {
        {"form error", ConsentAnswer::Error, false, "CMP: consent form failed: "},
        {"update error", ConsentAnswer::Accept, true, "CMP: consent information update failed: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServicesRig r("consent-failure");
        r.settings.platform = DevicePlatform::Android;
        r.settings.consentAnswer = c.answer;
        r.settings.consentUpdateFails = c.updateFails;
        r.Boot();
        const Watch w = RunWatching(r, 4.0f);
        EXPECT_FALSE(w.sawForm);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(r.mediation().Consent(), std::optional<bool>(false));
        EXPECT_FALSE(Log::Contains("ad request, personalised=true"));
        EXPECT_TRUE(Log::Contains(c.line));
        EXPECT_FALSE(Log::Contains("CMP: START 03 : "));
        EXPECT_TRUE(Log::Contains("Loading the app open ad."));
        // A failed consent step must not hold back the interstitial either.
        EXPECT_TRUE(r.mediation().IsInterstitialReady());
    }
}

TEST(Consent, WhereConsentIsNotRequiredPlayNeverStopsForIt) {
    ServicesRig r("consent-not-required");
    r.settings.platform = DevicePlatform::Android;
    r.settings.consentRequired = false;
    r.Boot();
    const Watch start = RunWatching(r, 3.0f);
    EXPECT_FALSE(start.frozen);
    // Not being required does not count as consent: the logged value is still False.
    EXPECT_TRUE(Log::Contains("CMP: START 03 : False"));
    ASSERT_TRUE(r.mediation().IsInterstitialReady());

    // Startup has already written some of these lines, so the test compares counts instead of
    // looking for their absence.
    const size_t resets = Log::Count("ConsentPlatform.Reset()");
    const size_t appOpenLoads = Log::Count("Loading the app open ad.");
    const size_t interstitialLoads = Log::Count("AdMediation.LoadInterstitial()");
    r.ads->timeRecallCMP_Admob = 5.0f;
    r.ads->CheckShowCMP_Admob();
    // With a re-check time of 5 s, 30 s leaves room for several re-checks, none of which may reset
    // consent or load ads again.
    const Watch play = RunWatching(r, 30.0f);
    EXPECT_FALSE(play.frozen);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets);
    EXPECT_EQ(Log::Count("Loading the app open ad."), appOpenLoads);
    EXPECT_EQ(Log::Count("AdMediation.LoadInterstitial()"), interstitialLoads);
}

TEST(Consent, RecheckAsksAgainOnlyWhileNoAnswerIsStored) {
    ServicesRig r("consent-recheck");
    r.settings.platform = DevicePlatform::Android;
    r.settings.consentAnswer = ConsentAnswer::Decline;
    r.Boot();
    RunWatching(r, 4.0f);  // declined: an answer, though no consent
    const size_t resets = Log::Count("ConsentPlatform.Reset()");
    r.ads->timeRecallCMP_Admob = 5.0f;
    r.ads->CheckShowCMP_Admob();
    // Covers two intervals of 5 s. A stored decline is an answer, so neither may bring the form
    // back.
    EXPECT_FALSE(RunWatching(r, 12.0f).sawForm);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets);

    // The stored answer is lost: the next re-check asks again, then stops.
    r.hub->DevicePreferences().Remove(kKey);
    r.ads->CheckShowCMP_Admob();
    // 4.5 s is just short of the 5 s interval, so nothing may have happened yet; the 3 s that
    // follow cross it.
    r.Run(4.5f);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets);
    EXPECT_TRUE(RunWatching(r, 3.0f).sawForm);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets + 1);
    // The form's answer is stored again, which is why the 12 s after this stay quiet.
    EXPECT_TRUE(r.hub->DevicePreferences().GetString(kKey).has_value());
    EXPECT_FALSE(RunWatching(r, 12.0f).sawForm);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets + 1);

    // With the answer gone a running re-check would ask again, so 12 s without a reset shows that
    // the stop took effect.
    r.hub->DevicePreferences().Remove(kKey);
    r.ads->StopCheckShowCMP_Admob();
    r.Run(12.0f);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets + 1);
}
