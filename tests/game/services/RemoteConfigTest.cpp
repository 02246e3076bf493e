/*
 * Checks how ConfigFireBaseRemote turns fetched values into the ad manager's timing fields:
 * offline, throttled, failed, served, and on a device where nothing was activated before. Each
 * test boots the rig, adds the component and lets simulated time pass, since the fetch starts only
 * two seconds after its first frame. The results are read from timeShowAds and timeRecallCMP_Admob
 * and from the log.
 */
#include <gtest/gtest.h>

#include "ServicesRig.h"
#include "game/services/ConfigFireBaseRemote.h"

using namespace game;

namespace {

// Call it after Boot: the component needs the world, and the tests read its results from the ad
// manager made there.
void AddRemoteConfig(ServicesRig& r) {
    r.world->CreateGameObject("Analytics")->AddComponent<ConfigFireBaseRemote>();
    r.Step();  // its first frame
}

}  // namespace

TEST(ConfigFireBaseRemote, OfflineStartWritesTheFallbacksAndNeverFetches) {
    ServicesRig r("remote-offline");
    r.settings.offline = true;
    r.Boot();
    AddRemoteConfig(r);
    EXPECT_TRUE(Log::Contains("Error. Check internet connection!"));
    // The fallbacks 10 and 120 replace the manager's own 60 and 0, so an offline start does change
    // the pacing.
    EXPECT_FLOAT_EQ(r.ads->timeShowAds, 10.0f);
    EXPECT_FLOAT_EQ(r.ads->timeRecallCMP_Admob, 120.0f);

    // Connectivity counts only at the start: five seconds online, well past the usual two-second
    // wait, still bring no fetch.
    r.hub->SetOnline(true);
    r.Run(5.0f);
    EXPECT_FALSE(Log::Contains("Fetching data..."));
    EXPECT_FALSE(Log::Contains("RemoteConfig.FetchAsync"));
    EXPECT_FLOAT_EQ(r.ads->timeShowAds, 10.0f);
}

TEST(ConfigFireBaseRemote, FetchOutcomesAreLoggedAndOnlySuccessWrites) {
    struct Case {
        const char* name;
        double throttleSeconds;
        bool fails;
        std::vector<const char*> lines;
        // A served fetch gives 45 and 300; the other two cases keep 60 and 0, the values the ad
        // manager had before.
        float timeShowAds;
        float timeRecall;
    };
    const Case cases[] = {
        {"served",
         0.0,
         false,
         {"Fetch completed successfully!", "Time_Show_Ads: 45", "Remote data loaded and ready (last fetch time "},
         45.0f,
         300.0f},
        {"throttled", 3600.0, false, {"Fetch throttled until ", "Fetch encountered an error."}, 60.0f, 0.0f},
        {"failed", 0.0, true, {"Fetch failed for unknown reason", "Fetch encountered an error."}, 60.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServicesRig r("remote-fetch");
        r.settings.remoteValues = {{"Time_Show_Ads", "45"}, {"isTimeRecallCMP", "300"}};
        r.settings.remoteThrottleSeconds = c.throttleSeconds;
        r.settings.remoteFetchFails = c.fails;
        r.Boot();
        AddRemoteConfig(r);
        // 1.8 seconds fall short of the two-second wait, and 1.5 more make 3.3 and pass it. The
        // last second lets the fetch finish and write its log lines.
        r.Run(1.8f);
        EXPECT_FALSE(Log::Contains("Fetching data..."));  // two seconds after the first frame
        r.Run(1.5f);
        EXPECT_TRUE(Log::Contains("Fetching data..."));
        r.Run(1.0f);
        for (const char* line : c.lines) EXPECT_TRUE(Log::Contains(line)) << line;
        EXPECT_FLOAT_EQ(r.ads->timeShowAds, c.timeShowAds);
        EXPECT_FLOAT_EQ(r.ads->timeRecallCMP_Admob, c.timeRecall);
        EXPECT_FALSE(Log::Contains("Fetch canceled."));
    }
}

TEST(ConfigFireBaseRemote, RemoteIntervalPacesTheNextCountdownAndInterstitials) {
    ServicesRig r("remote-interval");
    r.settings.remoteValues["Time_Show_Ads"] = "45";
    r.Boot();
    AddRemoteConfig(r);
    r.Run(4.0f);
    ASSERT_FLOAT_EQ(r.ads->timeShowAds, 45.0f);

    r.SetInGame(true);
    r.ads->CheckShowAds();
    // The new interval is taken up when a countdown starts, so this call already begins at 45.
    EXPECT_FLOAT_EQ(r.ads->timeShowAdsInGame, 45.0f);

    ASSERT_TRUE(r.mediation().IsInterstitialReady());
    r.ads->ShowInterstitial();
    // 44 and then 45.5 seconds after the show enclose the 45-second interval, so the default of 60
    // would fail the second check.
    r.Run(44.0f);
    EXPECT_TRUE(r.ads->checkShowFull);
    r.Run(1.5f);
    EXPECT_FALSE(r.ads->checkShowFull);
}

TEST(ConfigFireBaseRemote, FirstStartAppliesTheValuesOnceTheActivationHasCompleted) {
    ServicesRig r("remote-first-start");
    r.settings.remoteValues = {{"Time_Show_Ads", "45"}, {"isTimeRecallCMP", "300"}};
    r.Boot();
    AddRemoteConfig(r);
    // Nothing was ever activated on this device: the read right after the
    // activation starts finds no values, and the ad manager keeps its own
    // until the fetched ones are active.
    bool applied = false;
    // At most 300 frames, or five seconds, ending early once the value is there.
    for (int i = 0; i < 300 && !applied; ++i) {
        r.Step();
        // Checked after each frame, because a zero written for a value not yet active would be
        // gone again by the end of the loop.
        ASSERT_GT(r.ads->timeShowAds, 0.0f);
        applied = r.ads->timeShowAds == 45.0f;
    }
    EXPECT_TRUE(applied);
    EXPECT_FLOAT_EQ(r.ads->timeRecallCMP_Admob, 300.0f);
    EXPECT_TRUE(Log::Contains("Time_Show_Ads: no value active yet"));
    EXPECT_TRUE(Log::Contains("Time_Show_Ads: 45"));
    EXPECT_TRUE(Log::Contains("Remote data loaded and ready (last fetch time "));
}
