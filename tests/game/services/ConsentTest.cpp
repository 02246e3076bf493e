#include <gtest/gtest.h>

#include <optional>

#include "ServicesRig.h"
#include "engine/storage/KeyValueStore.h"
#include "game/storage/Prefs.h"

using namespace game;

TEST(Consent, StoredStringDecidesConsent) {
    struct Case {
        DevicePlatform platform;
        std::optional<std::string> stored;
        bool consent;
    };
    const Case cases[] = {
        {DevicePlatform::Android, std::nullopt, false},
        {DevicePlatform::Android, "", false},
        {DevicePlatform::Android, "2~1", false},
        {DevicePlatform::Android, "287", false},
        {DevicePlatform::Android, "2878", true},
        {DevicePlatform::Android, "1~2~", true},  // any four characters
        {DevicePlatform::Ios, "2~2878~dv.", true},
        {DevicePlatform::Ios, "2~", false},
        {DevicePlatform::Other, std::nullopt, true},
    };
    for (const Case& c : cases) {
        ServicesRig r("consent-string");
        r.settings.platform = c.platform;
        r.StartServices();
        if (c.stored) {
            if (c.platform == DevicePlatform::Ios) Prefs::Store().SetString(ConsentPlatform::kAdditionalConsentKey, *c.stored);
            else r.hub->DevicePreferences().SetString(ConsentPlatform::kAdditionalConsentKey, *c.stored);
        }
        auto* ads = r.world->CreateGameObject("ManagerAds")->AddComponent<ManagerAds>();
        Log::Clear();
        EXPECT_EQ(ads->isCMPConsent(), c.consent) << ToString(c.platform) << " \"" << c.stored.value_or("<none>") << "\"";
        // Other platforms do not read any store.
        EXPECT_EQ(Log::Contains("CMPString: "), c.platform != DevicePlatform::Other);
    }
}

TEST(Consent, FormFreezesTheGameAndAlwaysLetsAdsLoad) {
    struct Case {
        const char* name;
        ConsentAnswer answer;
        bool updateFails;
        bool formShown;
        bool startLine;  // "CMP: START 03 : " is written only after a form answered without error
    };
    const Case cases[] = {
        {"accepted", ConsentAnswer::Accept, false, true, true},
        {"form error", ConsentAnswer::Error, false, false, false},
        {"update error", ConsentAnswer::Accept, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServicesRig r("consent-form");
        r.settings.platform = DevicePlatform::Android;
        r.settings.consentAnswer = c.answer;
        r.settings.consentUpdateFails = c.updateFails;
        r.Boot();
        EXPECT_TRUE(Log::Contains("CMP: START :isCMPConsent: False"));

        bool sawForm = false;
        bool frozenWithForm = true;
        for (int i = 0; i < 240; ++i) {
            r.Step();
            const auto screen = r.hub->FullScreen();
            if (screen && screen->kind == FullScreenKind::ConsentForm) {
                sawForm = true;
                frozenWithForm = frozenWithForm && Time::timeScale() == 0.0f;
            }
        }
        EXPECT_EQ(sawForm, c.formShown);
        EXPECT_TRUE(frozenWithForm);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(r.mediation().Consent(), std::optional<bool>(true));
        EXPECT_EQ(Log::Contains("CMP: START 03 : True"), c.startLine);
        EXPECT_TRUE(Log::Contains("Loading the app open ad."));
    }
}

TEST(Consent, RecheckRepeatsWhileTheStringIsMissingUntilStopped) {
    ServicesRig r("consent-recheck");
    r.settings.platform = DevicePlatform::Android;
    r.settings.consentRequired = false;  // ads may be requested, but no string is ever stored
    r.Boot();
    r.Run(3.0f);
    EXPECT_TRUE(Log::Contains("CMP: START 03 : False"));
    EXPECT_EQ(r.mediation().Consent(), std::optional<bool>(false));
    const size_t resets = Log::Count("ConsentPlatform.Reset()");

    r.ads->timeRecallCMP_Admob = 5.0f;
    r.ads->CheckShowCMP_Admob();
    r.Run(4.5f);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets);
    r.Run(1.0f);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets + 1);
    r.Run(5.0f);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets + 2);

    r.ads->StopCheckShowCMP_Admob();
    r.Run(12.0f);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets + 2);
}

TEST(Consent, RecheckEndsOnceConsentIsStored) {
    ServicesRig r("consent-recheck-done");
    r.settings.platform = DevicePlatform::Android;
    r.Boot();
    r.Run(4.0f);  // the form was answered and its string stored
    ASSERT_TRUE(r.ads->isCMPConsent());
    const size_t resets = Log::Count("ConsentPlatform.Reset()");
    r.ads->timeRecallCMP_Admob = 2.0f;
    r.ads->CheckShowCMP_Admob();
    r.Run(10.0f);
    EXPECT_EQ(Log::Count("ConsentPlatform.Reset()"), resets);
}
