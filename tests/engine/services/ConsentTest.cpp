/*
 * Plays the consent flow on the local platform: refresh the consent info, show the form if one is
 * needed, store the answer, and only then allow ad requests. Tests call UpdateInfo before
 * ShowForm, because the refresh sets the status that the form call acts on. UpdateInfo runs the
 * clock until its callback has come, while ShowForm returns at once so that a test can look at the
 * open form. The answer is kept as a short string in a JSON preference file, or in the key-value
 * store on iOS, and the other tests check the parser for that string and the file's handling of
 * damage.
 */
#include "ServicesFixture.h"
#include "engine/services/AdditionalConsent.h"
#include "engine/services/JsonPreferenceStore.h"
#include "engine/services/LocalConsentPlatform.h"
#include "engine/storage/KeyValueStore.h"

namespace eng::testing {
namespace {

class ConsentTest : public ServicesFixture {
protected:
    // The flag tells a callback that came without an error from one that has not come at all;
    // error is empty in both cases.
    struct Outcome {
        bool called = false;
        std::optional<FormError> error;
    };

    // The callback writes to a local by reference, so it has to arrive within the Run below,
    // before this method returns.
    Outcome UpdateInfo() {
        Outcome out;
        hub_->Consent().RequestConsentInfoUpdate({false}, [&out](std::optional<FormError> e) {
            out.called = true;
            out.error = e;
        });
        Run(1.0);
        EXPECT_TRUE(out.called);
        return out;
    }

    // The outcome is shared with the callback because the form may be answered long after this
    // method has returned.
    std::shared_ptr<Outcome> ShowForm() {
        auto out = std::make_shared<Outcome>();
        hub_->Consent().LoadAndShowConsentFormIfRequired([out](std::optional<FormError> e) {
            out->called = true;
            out->error = e;
        });
        return out;
    }

    // Opens a new store on each call, so the result is what the file holds and not what the hub
    // has in memory. It is empty when the key is missing.
    std::optional<std::string> StoredOnDisk() const {
        return JsonPreferenceStore(dir_ / JsonPreferenceStore::kFileName)
            .GetString(ConsentPlatform::kAdditionalConsentKey);
    }
};

TEST_F(ConsentTest, RequiredConsentShowsTheFormAndStoresTheAnswer) {
    struct Case {
        ConsentAnswer answer;
        const char* stored;
    };
    // The same id changes places: accepting puts 2878 in the consented list, declining leaves that
    // list empty and moves the id behind "dv.".
    const Case cases[] = {{ConsentAnswer::Accept, "2~2878~dv."}, {ConsentAnswer::Decline, "2~~dv.2878"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.answer));
        Services& hub = Start([&](ServiceSettings& s) { s.consentAnswer = c.answer; });
        ConsentPlatform& consent = hub.Consent();
        EXPECT_FALSE(consent.CanRequestAds());
        EXPECT_FALSE(UpdateInfo().error);
        EXPECT_EQ(consent.Status(), ConsentStatus::Required);

        auto form = ShowForm();
        // Delivers the queued work without moving the clock, so the form is up but the scripted
        // answer has not yet been given.
        MainThread::Drain();
        ASSERT_TRUE(hub.FullScreen());
        EXPECT_EQ(hub.FullScreen()->kind, FullScreenKind::ConsentForm);
        EXPECT_FALSE(form->called);  // the form is up until answered
        Run(0.5);
        EXPECT_TRUE(form->called);
        EXPECT_FALSE(form->error);
        EXPECT_FALSE(hub.FullScreen());
        EXPECT_TRUE(consent.CanRequestAds());
        EXPECT_EQ(hub.DevicePreferences().GetString(ConsentPlatform::kAdditionalConsentKey, ""), c.stored);
        EXPECT_EQ(StoredOnDisk(), c.stored);

        // Asked again later: the stored answer stands and no form shows.
        EXPECT_FALSE(UpdateInfo().error);
        EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
        auto again = ShowForm();
        // With no form to wait for, the callback comes on this drain, without any time passing.
        MainThread::Drain();
        EXPECT_TRUE(again->called);
        EXPECT_FALSE(hub.FullScreen());

        // Reset forgets it, on disk as well.
        consent.Reset();
        EXPECT_FALSE(consent.CanRequestAds());
        EXPECT_FALSE(StoredOnDisk());
        // With the stored answer gone, the refresh asks for consent anew, where the same call gave
        // Obtained before the reset.
        UpdateInfo();
        EXPECT_EQ(consent.Status(), ConsentStatus::Required);
    }
}

TEST_F(ConsentTest, WindowAnswersTheFormWithItsButtons) {
    Services& hub = Start();
    // Turns the scripted answer off: the form stays open through the 5 s below, while a scripted
    // one is answered within 0.5 s.
    hub.SetInteractive(true);
    UpdateInfo();
    auto form = ShowForm();
    Run(5.0);
    EXPECT_FALSE(form->called);
    EXPECT_TRUE(hub.Screen().Close());  // "do not consent"
    MainThread::Drain();
    EXPECT_TRUE(form->called);
    // The same string as a scripted Decline, so both ways of answering end in the same stored
    // form.
    EXPECT_EQ(StoredOnDisk(), "2~~dv.2878");
}

TEST_F(ConsentTest, FailuresAndRegionsWithoutConsent) {
    struct Case {
        const char* name;
        std::function<void(ServiceSettings&)> tweak;
        bool updateFails;
        bool formFails;
        ConsentStatus status;
    };
    // When the refresh fails the status stays Unknown, and the form call then completes without an
    // error of its own. Only the "form error" case gets as far as a required form that cannot
    // load.
    const Case cases[] = {
        {"offline", [](ServiceSettings& s) { s.offline = true; }, true, false, ConsentStatus::Unknown},
        {"update error", [](ServiceSettings& s) { s.consentUpdateFails = true; }, true, false, ConsentStatus::Unknown},
        {"form error", [](ServiceSettings& s) { s.consentAnswer = ConsentAnswer::Error; }, false, true,
         ConsentStatus::Required},
        {"not required", [](ServiceSettings& s) { s.consentRequired = false; }, false, false,
         ConsentStatus::NotRequired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Services& hub = Start(c.tweak);
        EXPECT_EQ(UpdateInfo().error.has_value(), c.updateFails);
        EXPECT_EQ(hub.Consent().Status(), c.status);
        auto form = ShowForm();
        MainThread::Drain();
        EXPECT_TRUE(form->called);  // completes at once: nothing to show or a load error
        EXPECT_EQ(form->error.has_value(), c.formFails);
        EXPECT_FALSE(hub.FullScreen());
        EXPECT_FALSE(StoredOnDisk());
        // None of these cases stores an answer, so ads may be requested only where no consent is
        // needed.
        EXPECT_EQ(hub.Consent().CanRequestAds(), c.status == ConsentStatus::NotRequired);
    }
}

// The text is a version, the consented ids parted by dots and, in version 2, a third part that
// starts with "dv." and lists the disclosed ids. So "2~1.35.2878~dv.9.21" gives 1, 35, 2878 and 9,
// 21. A whole list may be empty, as in "1~", but an empty entry between two dots, a sign, a letter
// or one more "~" makes the text invalid.
TEST(AdditionalConsent, ParsesTheFormatAndRejectsAnythingElse) {
    struct Case {
        const char* text;
        bool valid;
        std::vector<int> consented;
        std::vector<int> disclosed;
    };
    const Case cases[] = {
        {"2~2878~dv.", true, {2878}, {}},
        {"2~~dv.2878", true, {}, {2878}},
        {"2~1.35.2878~dv.9.21", true, {1, 35, 2878}, {9, 21}},
        {"1~2878.89", true, {2878, 89}, {}},
        {"1~", true, {}, {}},
        {"", false, {}, {}},
        {"2878", false, {}, {}},        // an id alone is no answer
        {"2~2878", false, {}, {}},      // version 2 lists the disclosed ids
        {"1~2878~dv.", false, {}, {}},  // version 1 does not
        {"2~2878~2878", false, {}, {}},
        {"2~28a78~dv.", false, {}, {}},
        {"2~2878..5~dv.", false, {}, {}},
        {"2~-2878~dv.", false, {}, {}},
        {"3~2878~dv.", false, {}, {}},
        {"x~2878~dv.", false, {}, {}},
        {"2~2878~dv.~", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = AdditionalConsent::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (!parsed) continue;
        EXPECT_EQ(parsed->consented, c.consented);
        EXPECT_EQ(parsed->disclosed, c.disclosed);
        // Writing the value out again must give the very text that was read, version included, so
        // a version 1 answer is not turned into version 2.
        EXPECT_EQ(parsed->ToString(), c.text);
    }
    EXPECT_TRUE(AdditionalConsent::Parse("2~1.2878~dv.")->Consents(2878));
    // Looking for 2878 as plain text would hit both lists here. Only a whole id among the
    // consented ones counts, not the start of 28789 and not a disclosed id.
    EXPECT_FALSE(AdditionalConsent::Parse("2~28789~dv.2878")->Consents(2878));
}

TEST_F(ConsentTest, OnIosTheAnswerGoesToTheKeyValueStore) {
    Services& hub = Start([](ServiceSettings& s) { s.platform = DevicePlatform::Ios; });
    UpdateInfo();
    ShowForm();
    Run(1.0);
    // Read through a second store on the same directory, so the answer must have been written out
    // and not merely held by the hub.
    EXPECT_EQ(KeyValueStore(dir_.string()).GetString(ConsentPlatform::kAdditionalConsentKey), "2~2878~dv.");
    EXPECT_FALSE(StoredOnDisk());  // not in the Android preference file

    hub.Consent().Reset();
    EXPECT_FALSE(KeyValueStore(dir_.string()).HasKey(ConsentPlatform::kAdditionalConsentKey));
}

TEST_F(ConsentTest, PreferenceFileSurvivesRestartsAndDamage) {
    const auto file = dir_ / JsonPreferenceStore::kFileName;
    {
        // The inner scope ends this store before the file is opened again, as a restart would.
        JsonPreferenceStore store(file);
        store.SetString("IABTCF_AddtlConsent", "2~2878~dv.");
        store.SetString("quote\"key", "line\nbreak");
    }
    JsonPreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("IABTCF_AddtlConsent", ""), "2~2878~dv.");
    EXPECT_EQ(reopened.GetString("quote\"key", ""), "line\nbreak");
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << "no temporary left behind";

    { std::ofstream(file) << "{ not json"; }
    // A file that is not JSON opens as an empty store with a log message, so callers find a
    // missing value instead of an exception.
    JsonPreferenceStore damaged(file);
    EXPECT_FALSE(damaged.GetString("IABTCF_AddtlConsent"));
    EXPECT_TRUE(Log::Contains("is damaged"));
    damaged.SetString("k", "v");
    EXPECT_EQ(JsonPreferenceStore(file).GetString("k", ""), "v");
    // The damaged copy is kept next to the new file, untouched.
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
        // rfind with position 0 can match only at the start of the name, which makes this a prefix
        // test; whatever follows "damaged-" is left open.
        if (e.path().filename().string().rfind(std::string(JsonPreferenceStore::kFileName) + ".damaged-", 0) != 0)
            continue;
        ++kept;
        std::ifstream in(e.path());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{ not json");
    }
    // Opening the damaged file, writing over it and opening the new one leave a single copy
    // between them.
    EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace eng::testing
