/*
 * Checks which analytics events are sent, how often, and what survives a restart, then how
 * InitFirebase starts up when something fails. AnalyticsRig returns the events recorded since the
 * last look, so each step can be compared with an exact list. The once-only rules rest on stored
 * Prefs, and r.dir.Restart() is used to show that they hold beyond one session.
 */
#include <gtest/gtest.h>

#include "ServicesRig.h"
#include "game/services/FirebaseLog.h"
#include "game/services/InitFirebase.h"
#include "game/storage/Prefs.h"

using namespace game;

namespace {

using Names = std::vector<std::string>;

struct AnalyticsRig : ServicesRig {
    FirebaseLog* log = nullptr;
    explicit AnalyticsRig(const std::string& name) : ServicesRig(name) {
        StartServices();
        log = world->CreateGameObject("Analytics")->AddComponent<FirebaseLog>();
    }
    // Events recorded since the last call.
    Names Take() {
        Names all = EventNames();
        // Relies on the record only growing, also across r.dir.Restart(); if it were emptied, seen
        // would point past its end.
        Names fresh(all.begin() + static_cast<long>(seen), all.end());
        seen = all.size();
        return fresh;
    }
    size_t seen = 0;
};

}  // namespace

// The number is not padded to a fixed width: two zeros stand before it in both cases, so 12 gives
// 0012 and not 012.
TEST(FirebaseLog, NumberedNamesHaveNoLeadingZerosAfterThePrefix) {
    EXPECT_EQ(FirebaseLog::Numbered("PLAY_LEVEL_", 1), "PLAY_LEVEL_001");
    EXPECT_EQ(FirebaseLog::Numbered("PLAY_LEVEL_", 12), "PLAY_LEVEL_0012");
}

TEST(FirebaseLog, EachStageStartIsSentOncePerInstallation) {
    AnalyticsRig r("fb-stage-entry");
    ASSERT_EQ(FirebaseLog::ins, r.log);
    Prefs::SAVE_LEVEL_GAME = 0;
    r.log->LogStageEntry(1);
    r.log->LogStageEntry(1);
    // The first call sends the PLAY and START names, the second only PLAY, as stage 1 is by then
    // in the started list.
    EXPECT_EQ(r.Take(), (Names{"PLAY_LEVEL_001", "START_LEVEL_001", "PLAY_LEVEL_001"}));

    // The started-level list survives a restart.
    r.dir.Restart();
    r.log->LogStageEntry(1);
    EXPECT_EQ(r.Take(), (Names{"PLAY_LEVEL_001"}));
    EXPECT_TRUE(Log::Contains("PLAY_LEVEL_001"));  // each name is also logged
}

TEST(FirebaseLog, OnlyTheFirstTwentyPopupsAreCounted) {
    AnalyticsRig r("fb-popups");
    for (int i = 1; i <= 20; ++i) {
        r.log->LogPopupShown("Battery1");
        // Each popup sends a numbered name and one with its own label. The number comes from a
        // stored counter that stops at 20, so the 21st popup sends the label alone.
        EXPECT_EQ(r.Take(), (Names{"SHOW_POPUP__" + std::to_string(i), "SHOW_POPUP__Battery1"}));
    }
    r.log->LogPopupShown("Battery1");
    EXPECT_EQ(r.Take(), (Names{"SHOW_POPUP__Battery1"}));
    EXPECT_EQ(Prefs::FB_SHOW_POPUP, 20);
}

TEST(FirebaseLog, GuardedEventsAreSentOncePerInstallation) {
    AnalyticsRig r("fb-once");
    for (const IntPref* key : {&Prefs::FB_CLICK_KEY_TUTORIALS, &Prefs::FB_PICKUP_BATTERY_1, &Prefs::FB_PICKUP_BATTERY_2,
                               &Prefs::FB_CLICK_STICK_KANGAROO, &Prefs::FB_CLICK_STEERING_WHEEL}) {
        SCOPED_TRACE(key->key());
        r.log->LogEventOnce(*key);
        r.log->LogEventOnce(*key);
        // The event carries the name of the Prefs key that guards it, and the key's value of 1
        // marks it as sent.
        EXPECT_EQ(r.Take(), (Names{key->key()}));
        EXPECT_EQ(static_cast<int>(*key), 1);
        r.dir.Restart();
        r.log->LogEventOnce(*key);
        EXPECT_TRUE(r.Take().empty());
    }
}

TEST(InitFirebase, StartsAnalyticsAndSocialWhateverTheirState) {
    struct Case {
        const char* name;
        const char* dependencyStatus;
        bool socialFails;
        const char* line;
    };
    const Case cases[] = {
        {"dependencies missing", "UnavailableMissing", false,
         "Could not resolve all analytics dependencies: UnavailableMissing"},
        {"social fails", "Available", true, "Failed to initialize the social SDK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServicesRig r("fb-init");
        // Collection starts switched off, so finding it on later shows that InitFirebase did it.
        r.settings.analyticsCollectionDefault = false;
        r.settings.analyticsDependencyStatus = c.dependencyStatus;
        r.settings.socialInitFails = c.socialFails;
        r.StartServices();
        r.world->CreateGameObject("Analytics")->AddComponent<InitFirebase>();
        // The workers finish first, so their results are ready when the following frames run.
        r.hub->WaitForWorkers();
        r.Run(1.0f);
        // Collection is switched on even when the check fails.
        EXPECT_TRUE(r.hub->AnalyticsSdk().AnalyticsCollectionEnabled());
        EXPECT_TRUE(Log::Contains(c.line));
        // Missing analytics dependencies must not stop the social SDK; the activation is absent
        // only when its own start fails.
        EXPECT_EQ(Log::Contains("Social.ActivateApp()"), !c.socialFails);
    }
}
