/*
 * Checks ManagerAds against the local mediation, app-open ads, analytics and attribution: spacing
 * of interstitials, the in-game countdown, rewarded callbacks, the ads-off switch, retries,
 * revenue reports and the return from the background. Each test sets the rig's settings, boots it,
 * runs simulated seconds and then compares the manager's public fields with the calls found in the
 * log. Boot leaves only one frame behind it, so a test that needs a loaded ad runs two more
 * seconds first, while the not-ready tests ask straight away.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../../engine/services/RecordingAnalytics.h"
#include "ServicesRig.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/AppFocus.h"
#include "engine/services/LocalAdRevenueAttribution.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/PausePopup.h"
#include "game/ui/PopupManager.h"

using namespace game;

namespace {

// Counts an SDK call by its text in the log, so a test sees what was really asked of the mediation
// and not only what the manager's own flags say.
int Calls(const char* sdkCall) { return static_cast<int>(Log::Count(sdkCall)); }

constexpr const char* kShowInterstitial = "AdMediation.ShowInterstitial()";
constexpr const char* kShowRewarded = "AdMediation.ShowRewardedVideo()";

}  // namespace

TEST(ManagerAds, InterstitialsAreSpacedByTheInterval) {
    ServicesRig r("ads-interval");
    r.Boot();
    r.Run(2.0f);
    // The rig's load delay is half a second, so two seconds are enough for the first ad to arrive.
    ASSERT_TRUE(r.mediation().IsInterstitialReady());

    // Shown from a paused screen: closing it restores the time scale and runs the callback once.
    Time::SetTimeScale(0.0f);
    int closedRuns = 0;
    r.ads->ShowInterstitial([&] { ++closedRuns; });
    EXPECT_EQ(Calls(kShowInterstitial), 1);
    // This flag marks the interval as running: it goes up with the show and, while it is up,
    // further requests skip the ad.
    EXPECT_TRUE(r.ads->checkShowFull);
    // The callback belongs to the closing of the ad, so it must not have run at the moment of
    // showing.
    EXPECT_EQ(closedRuns, 0);
    r.Run(4.0f);
    EXPECT_EQ(closedRuns, 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    // Thirty seconds later the next request only runs its callback.
    r.Run(26.0f);
    // An ad is ready again, so it is the interval and not a lack of ads that holds the second
    // request back.
    ASSERT_TRUE(r.mediation().IsInterstitialReady());
    bool ranAtOnce = false;
    r.ads->ShowInterstitial([&] { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
    EXPECT_EQ(Calls(kShowInterstitial), 1);

    // Once the interval has passed in real time, the next one shows.
    r.Run(31.0f);
    // 4 + 26 + 31 = 61 seconds have passed since the first show, just over the default interval of
    // 60.
    EXPECT_FALSE(r.ads->checkShowFull);
    r.ads->ShowInterstitial();
    EXPECT_EQ(Calls(kShowInterstitial), 2);
    r.Step();
    EXPECT_EQ(r.CountEvent("INTER_AD_SHOW"), 2);
}

TEST(ManagerAds, InterstitialRequestWithoutReadyAdOnlyLoads) {
    ServicesRig r("ads-inter-not-ready");
    r.Boot();  // the first load is still running
    ASSERT_FALSE(r.mediation().IsInterstitialReady());
    bool ran = false;
    // Here the callback is dropped, unlike in a request that the interval holds back, which runs
    // it at once. The interval does not start either, so the flag stays down.
    r.ads->ShowInterstitial([&] { ran = true; });
    r.Run(5.0f);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(r.ads->checkShowFull);
    EXPECT_EQ(Calls(kShowInterstitial), 0);
}

TEST(ManagerAds, PlayTimeCountdownRunsOnlyWhileInGame) {
    ServicesRig r("ads-countdown");
    r.Boot();
    r.SetInGame(true);
    // Sets timeShowAdsInGame to the full interval and starts a countdown; ten seconds in game then
    // take it from 60 to about 50.
    r.ads->CheckShowAds();
    EXPECT_FLOAT_EQ(r.ads->timeShowAdsInGame, 60.0f);
    r.Run(10.0f);
    EXPECT_NEAR(r.ads->timeShowAdsInGame, 50.0f, 1.0f);

    // Dead or at home: the countdown stands still, and real time alone does not move it.
    r.SetInGame(false);
    r.Run(2.0f);
    // Read only after two seconds out of the game, so that a countdown step still under way cannot
    // upset the comparison.
    const float held = r.ads->timeShowAdsInGame;
    r.Run(20.0f);
    EXPECT_FLOAT_EQ(r.ads->timeShowAdsInGame, held);

    // A revive restarts it from the full interval; two running countdowns count double.
    r.SetInGame(true);
    r.ads->CheckShowAds();
    EXPECT_FLOAT_EQ(r.ads->timeShowAdsInGame, 60.0f);
    // The second call starts another countdown beside the first. Both take from the same field, so
    // five seconds cost about ten: 60 falls to 50.
    r.ads->CheckShowAds();
    r.Run(5.0f);
    EXPECT_NEAR(r.ads->timeShowAdsInGame, 50.0f, 2.0f);

    // Alone, it ends at zero.
    r.SetInGame(false);
    // Time out of the game ends both running countdowns; otherwise they would go on beside the one
    // started next.
    r.Run(2.0f);
    r.SetInGame(true);
    r.ads->timeShowAds = 3.0f;
    r.ads->CheckShowAds();
    // Eight seconds against an interval of three: the value must stop at exactly zero and not run
    // below it.
    r.Run(8.0f);
    EXPECT_FLOAT_EQ(r.ads->timeShowAdsInGame, 0.0f);
}

TEST(ManagerAds, RewardedVideoClosedBeforeItsRewardStillPays) {
    ServicesRig r("ads-rewarded-early");
    r.settings.viewer = ViewerScript::CloseEarly;
    r.Boot();
    r.Run(2.0f);
    ASSERT_TRUE(r.mediation().IsRewardedVideoAvailable());

    std::vector<bool> results;
    r.ads->ShowRewarded([&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(Calls(kShowRewarded), 1);
    r.Run(3.0f);
    EXPECT_FALSE(Log::Contains("rewarded rewarded"));  // closed before the end
    // One call, with true: closing the video pays out even though the reward line never reached
    // the log.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(r.CountEvent("VIDEO_REWARD_AD_SHOW"), 1);
    r.Run(1.0f);
    EXPECT_TRUE(r.mediation().IsRewardedVideoAvailable());  // reloaded after closing
}

TEST(ManagerAds, RewardedRequestWithNoVideoReadyLoadsAndNeverCallsBack) {
    ServicesRig r("ads-rewarded-not-ready");
    r.Boot();
    // Only one frame has passed since the start, less than the half second a load takes.
    ASSERT_FALSE(r.mediation().IsRewardedVideoAvailable());
    // Taken as a baseline, so that loads asked for during the start do not count as the request's
    // own.
    const int loads = Calls("AdMediation.LoadRewardedVideo()");
    bool called = false;
    r.ads->ShowRewarded([&](bool) { called = true; });
    EXPECT_EQ(Calls("AdMediation.LoadRewardedVideo()"), loads + 1);
    r.Run(10.0f);
    EXPECT_TRUE(r.mediation().IsRewardedVideoAvailable());
    // The video did arrive in the meantime, but the earlier request is not remembered: it neither
    // shows the video nor reports false. A caller must not wait for an answer.
    EXPECT_FALSE(called);
    EXPECT_EQ(Calls(kShowRewarded), 0);
    EXPECT_EQ(r.CountEvent("VIDEO_REWARD_AD_SHOW"), 0);
}

TEST(ManagerAds, AdsSwitchedOffShowNothingAndKeepTheCallback) {
    ServicesRig r("ads-off");
    r.settings.adsOff = true;
    r.Boot();
    EXPECT_TRUE(r.ads->checkNotShowAds);
    r.Run(2.0f);
    // No banner is asked for, shown or drawn, and no app-open ad either.
    r.ads->LoadBanner();
    r.ads->ShowBanner();
    r.Step();
    EXPECT_EQ(Calls("AdMediation.LoadBanner("), 0);
    EXPECT_EQ(Calls("AdMediation.DisplayBanner()"), 0);
    EXPECT_FALSE(r.hub->VisibleBanner());
    // Goes to the background and back, the same path that shows a held app-open ad when ads are
    // on; the direct request after it must stay without effect too.
    r.hub->SetAppState(AppState::Background);
    r.Step();
    r.hub->SetAppState(AppState::Foreground);
    r.Step();
    r.ads->ShowAppOpenAd();
    r.Step();
    EXPECT_FALSE(r.hub->FullScreen());
    EXPECT_FALSE(Log::Contains("Showing app open ad."));

    bool called = false;
    r.ads->ShowRewarded([&](bool) { called = true; });
    r.ads->ShowInterstitial();
    r.Run(5.0f);
    EXPECT_FALSE(called);
    // With no video to finish, the callback stays stored in the manager, so whatever it captured
    // has to live as long as it may still be called.
    EXPECT_TRUE(r.ads->OnCompleteRewardMethod != nullptr);
    EXPECT_EQ(Calls(kShowRewarded), 0);
    EXPECT_EQ(Calls(kShowInterstitial), 0);
    EXPECT_TRUE(r.ads->checkShowFull);  // the bookkeeping still ran
}

TEST(ManagerAds, FailedLoadsAreRetriedElevenTimesThenStop) {
    ServicesRig r("ads-retries");
    r.settings.noFill = true;
    r.Boot();
    // Eleven waits of two seconds make 22, so a minute leaves ample room for the app-open retries
    // to run out.
    r.Run(60.0f);
    // These two counters stay at their limit, whereas the app-open one goes back to zero.
    EXPECT_EQ(r.ads->countLoadInterside, 11);
    EXPECT_EQ(r.ads->countLoadBanner, 11);
    // App-open: the first load and eleven retries two seconds apart, then the counter starts over.
    EXPECT_EQ(Log::Count("Loading the app open ad."), 12u);
    // Zero does not mean that the retries go on: the number of loads is still 12 after another
    // thirty seconds.
    EXPECT_EQ(r.ads->countLoadOpenAds, 0);

    const int interstitialLoads = Calls("AdMediation.LoadInterstitial()");
    const int bannerLoads = Calls("AdMediation.LoadBanner(");
    r.Run(30.0f);
    EXPECT_EQ(Calls("AdMediation.LoadInterstitial()"), interstitialLoads);
    EXPECT_EQ(Calls("AdMediation.LoadBanner("), bannerLoads);
    EXPECT_EQ(Log::Count("Loading the app open ad."), 12u);

    // Only an explicit request loads again.
    r.ads->ShowAppOpenAd();
    EXPECT_TRUE(Log::Contains("App open ad is not ready yet."));
    EXPECT_EQ(Log::Count("Loading the app open ad."), 13u);
}

TEST(ManagerAds, ImpressionRevenueGoesToAnalyticsAndAttribution) {
    ServicesRig r("ads-impression");
    r.Boot();
    r.Run(2.0f);
    r.ads->ShowInterstitial();
    r.Step();

    const nlohmann::ordered_json* impression = nullptr;
    // Kept in a local because impression points into it; Events builds a new vector on every call.
    const auto events = r.Events();
    for (const auto& e : events)
        if (e["name"] == "ad_impression" && e["parameters"]["ad_unit_name"] == "interstitial") impression = &e;
    ASSERT_NE(impression, nullptr);
    const auto& p = (*impression)["parameters"];
    // The JSON type keeps insertion order, so this compares the order in which the parameters were
    // sent as well as their names.
    std::vector<std::string> order;
    for (const auto& [key, value] : p.items()) order.push_back(key);
    EXPECT_EQ(order,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency", "value"}));
    EXPECT_EQ(p["ad_platform"], r.settings.mediationPlatformName);
    EXPECT_EQ(p["ad_source"], r.settings.adNetworkName);
    EXPECT_EQ(p["ad_format"], "Local interstitial");
    EXPECT_EQ(p["currency"], "USD");
    // The revenue passes through text on its way to the file, hence a small tolerance instead of
    // equality.
    EXPECT_NEAR(p["value"].get<double>(), r.settings.interstitialRevenue, 1e-7);
    EXPECT_TRUE(Log::Contains("Revenue: "));
    EXPECT_TRUE(Log::Contains("AdParameters: "));

    // The attribution file holds one JSON object per line. The loop picks out the interstitial's
    // report, since other ad units may have written lines of their own.
    std::ifstream in(r.dir.path / LocalAdRevenueAttribution::kFileName);
    std::string line;
    bool reported = false;
    while (std::getline(in, line)) {
        const auto report = nlohmann::json::parse(line);
        if (report["adRevenueUnit"] == "interstitial") {
            reported = true;
            EXPECT_EQ(report["source"], r.settings.attributionSourceId);
            EXPECT_EQ(report["currency"], "USD");
        }
    }
    EXPECT_TRUE(reported);
}

// The desktop window losing focus is the phone app going to the background.
TEST(ManagerAds, LosingFocusPausesTheGameAndTheReturnShowsAHeldAppOpenAd) {
    ServicesRig r("ads-foreground");
    r.Boot();
    eng::AppFocus focus(*r.world, r.hub.get());
    GameObject* pauseObj = r.world->CreateGameObject("Pause");
    // The popup starts hidden, so finding it active later shows that the loss of focus opened it.
    pauseObj->SetActive(false);
    auto* pause = pauseObj->AddComponent<PausePopup>();
    pause->objectMain = r.world->CreateGameObject("Box", pauseObj->transform())->transform();
    r.world->CreateGameObject("Popups")->AddComponent<PopupManager>()->pausePopup = pause;
    r.world->CreateGameObject("GamePlay")->AddComponent<GamePlayUI>();
    r.Run(2.0f);
    // This is the ad that has to be held through the background and shown on return.
    ASSERT_TRUE(r.ads->IsAdAvailable());

    focus.Handle({eng::WindowEvent{eng::WindowEvent::Type::FocusLost}});
    r.Run(0.5f);
    EXPECT_TRUE(pause->gameObject()->activeSelf()) << "paused as the HUD's pause button does";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(r.world->System<eng::AudioSystem>().backend().outputMuted());
    EXPECT_EQ(Calls("AdMediation.OnApplicationPause(true)"), 1);
    // Going away must not show the ad; it waits for the return to the foreground.
    EXPECT_FALSE(Log::Contains("Showing app open ad."));

    // Minimising after the focus went is the same background: no second report.
    focus.Handle({eng::WindowEvent{eng::WindowEvent::Type::FocusLost}});
    focus.Handle({eng::WindowEvent{eng::WindowEvent::Type::FocusGained}});
    r.Step();
    EXPECT_EQ(Calls("AdMediation.OnApplicationPause(true)"), 1);
    EXPECT_FALSE(r.world->System<eng::AudioSystem>().backend().outputMuted());
    EXPECT_TRUE(pause->gameObject()->activeSelf()) << "the player resumes from the popup";
    EXPECT_TRUE(Log::Contains("AdMediation.OnApplicationPause(false)"));
    EXPECT_TRUE(Log::Contains("App State changed to : Foreground"));
    EXPECT_TRUE(Log::Contains("Showing app open ad."));
    ASSERT_TRUE(r.hub->FullScreen().has_value());
    EXPECT_EQ(r.hub->FullScreen()->kind, FullScreenKind::AppOpen);

    // Closing it loads the next one and runs the close callbacks.
    int closed = 0;
    // Subscribed while the ad is already on screen, so the count covers just this one closing.
    r.ads->closeOpenAds.Subscribe([&] { ++closed; });
    // Four seconds cover the viewer's closing of the ad and the half-second load of the next one.
    r.Run(4.0f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(r.ads->IsAdAvailable());
    // Nobody resumes from the popup in this test, so the time scale is put back here.
    Time::SetTimeScale(1.0f);
}

TEST(ManagerAds, GameEventsReachTheAnalyticsProviderTheSettingsChoose) {
    // Shared between the provider and the test, which reads it after the services have filled it.
    auto record = std::make_shared<eng::testing::AnalyticsRecord>();
    ServicesRig r("ads-provider");
    // Registering the recording provider is only half of it: the settings must also choose it by
    // name. Both have to happen before Boot, which hands them to the services.
    r.providers = eng::testing::WithRecordingAnalytics(record);
    r.settings.providers[ServiceSettings::kSdkAnalytics] = "recording";
    r.Boot();
    r.Run(2.0f);
    r.ads->ShowInterstitial();
    r.Step();

    const auto& events = record->events;
    EXPECT_NE(std::find(events.begin(), events.end(), "<dependency check>"), events.end());
    EXPECT_TRUE(record->collection);
    EXPECT_NE(std::find(events.begin(), events.end(), "INTER_AD_SHOW"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "ad_impression"), events.end());
    // The provider gets the six impression parameters in the same order as the local analytics
    // does.
    EXPECT_EQ(record->parameterNames,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "currency", "value"}));
    EXPECT_TRUE(r.Events().empty());  // the local analytics recorded nothing
}
