/*
 * Takes the local mediation's interstitials, rewarded videos and banners from load to close and
 * compares the events raised with the expected ones. Loads make no progress before Init, and after
 * it they finish as the hub's clock moves. Events wait in the main thread's queue until it is
 * drained; Run does both, while Tick only moves time. Settings decide whether ads fill and what a
 * scripted viewer does, and SetInteractive hands that choice to the calls on Screen.
 */
#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "engine/services/LocalAdMediation.h"

namespace eng::testing {
namespace {

using Events = std::vector<std::string>;

// Records every ad event of the mediation SDK by a short name.
void RecordAll(AdMediation& m, Events& out) {
    // The subscribers hold a reference to the vector, so it must outlive the deliveries. Failures
    // carry their code after a space, as in "inter.showFailed 524", which lets a test compare
    // event and code in one string.
    m.interstitial.ready.Subscribe([&](const AdInfo&) { out.push_back("inter.ready"); });
    m.interstitial.loadFailed.Subscribe(
        [&](const AdError& e) { out.push_back("inter.loadFailed " + std::to_string(e.code)); });
    m.interstitial.opened.Subscribe([&](const AdInfo&) { out.push_back("inter.opened"); });
    m.interstitial.closed.Subscribe([&](const AdInfo&) { out.push_back("inter.closed"); });
    m.interstitial.showFailed.Subscribe(
        [&](const AdError& e, const AdInfo&) { out.push_back("inter.showFailed " + std::to_string(e.code)); });
    m.rewarded.ready.Subscribe([&](const AdInfo&) { out.push_back("rv.ready"); });
    m.rewarded.loadFailed.Subscribe(
        [&](const AdError& e) { out.push_back("rv.loadFailed " + std::to_string(e.code)); });
    m.rewarded.opened.Subscribe([&](const AdInfo&) { out.push_back("rv.opened"); });
    m.rewarded.rewarded.Subscribe([&](const AdPlacement&, const AdInfo&) { out.push_back("rv.rewarded"); });
    m.rewarded.closed.Subscribe([&](const AdInfo&) { out.push_back("rv.closed"); });
    m.rewarded.showFailed.Subscribe(
        [&](const AdError& e, const AdInfo&) { out.push_back("rv.showFailed " + std::to_string(e.code)); });
    m.banner.loaded.Subscribe([&](const AdInfo&) { out.push_back("banner.loaded"); });
    m.banner.loadFailed.Subscribe(
        [&](const AdError& e) { out.push_back("banner.loadFailed " + std::to_string(e.code)); });
}

size_t Count(const Events& events, const std::string& name) { return std::count(events.begin(), events.end(), name); }

class MediationTest : public ServicesFixture {};

TEST_F(MediationTest, InterstitialBecomesReadyAfterTheLoadDelayAndLoadsWaitForInit) {
    Services& hub = Start([](ServiceSettings& s) { s.loadDelaySeconds = 2.0; });
    Events events;
    RecordAll(hub.Mediation(), events);

    hub.Mediation().LoadInterstitial();  // before Init: held
    // Longer than the 2 s load delay, so an ad that is still not ready shows that the load has not
    // begun.
    Run(3.0);
    EXPECT_FALSE(hub.Mediation().IsInterstitialReady());

    hub.Mediation().Init(hub.Settings().mediationAppKey);
    // The delay counts from Init and not from the earlier load call: nothing at 1.75 s, ready at
    // 1.75 + 0.25 = 2 s.
    Run(1.75);
    EXPECT_FALSE(hub.Mediation().IsInterstitialReady());
    EXPECT_TRUE(events.empty());
    Run(0.25);
    EXPECT_TRUE(hub.Mediation().IsInterstitialReady());
    EXPECT_EQ(events, Events{"inter.ready"});
    // The key is a setting; the log keeps only its first characters.
    EXPECT_TRUE(Log::Contains("AdMediation.Init(appKey=b3f9****)"));
    EXPECT_FALSE(Log::Contains("b3f9e021"));
}

TEST_F(MediationTest, CallbacksRunOnlyWhenTheMainThreadQueueDrains) {
    Services& hub = Start();
    Events events;
    RecordAll(hub.Mediation(), events);
    hub.Mediation().Init("key");
    hub.Mediation().LoadInterstitial();
    // Plain ticks move the clock by 8 x 0.25 = 2 s, enough for the load to finish, without
    // draining the queue as Run would.
    for (int i = 0; i < 8; ++i) hub.Tick(0.25);
    EXPECT_TRUE(hub.Mediation().IsInterstitialReady());  // the SDK knows...
    EXPECT_TRUE(events.empty());                         // ...game code has not heard yet
    MainThread::Drain();
    EXPECT_EQ(events, Events{"inter.ready"});

    hub.Mediation().ShowInterstitial();
    EXPECT_EQ(events.size(), 1u);  // not raised inside the call
    MainThread::Drain();
    EXPECT_EQ(events.back(), "inter.opened");

    // Work still queued when the hub goes away is dropped, not run.
    hub.Mediation().LoadRewardedVideo();
    // The load finishes during these ticks, so its ready callback is waiting in the queue when the
    // hub is destroyed.
    for (int i = 0; i < 8; ++i) hub.Tick(0.25);
    // Ends the object that hub refers to; from here on only the event list may be used.
    hub_.reset();
    MainThread::Drain();
    EXPECT_EQ(Count(events, "rv.ready"), 0u);
}

TEST_F(MediationTest, LoadsFailWithAnErrorWithoutFillOrNetwork) {
    struct Case {
        const char* name;
        std::function<void(ServiceSettings&)> tweak;
        int code;
    };
    const Case cases[] = {
        {"no fill", [](ServiceSettings& s) { s.noFill = true; }, LocalAdMediation::kNoFill},
        {"offline", [](ServiceSettings& s) { s.offline = true; }, LocalAdMediation::kNoInternet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Services& hub = Start(c.tweak);
        Events events;
        RecordAll(hub.Mediation(), events);
        hub.Mediation().Init("key");
        hub.Mediation().LoadInterstitial();
        hub.Mediation().LoadRewardedVideo();
        hub.Mediation().LoadBanner(BannerSize::Banner, BannerPosition::Bottom);
        Run(1.0);
        // Built the way RecordAll writes a code, with the space in front, so that it can be added
        // straight to an event name.
        const std::string code = " " + std::to_string(c.code);
        // Exactly one failure for each load: within this second the mediation does not try again
        // by itself.
        EXPECT_EQ(Count(events, "inter.loadFailed" + code), 1u);
        EXPECT_EQ(Count(events, "rv.loadFailed" + code), 1u);
        EXPECT_EQ(Count(events, "banner.loadFailed" + code), 1u);
        EXPECT_FALSE(hub.Mediation().IsInterstitialReady());
        EXPECT_FALSE(hub.Mediation().IsRewardedVideoAvailable());
        EXPECT_FALSE(hub.VisibleBanner());

        // A failed load can be retried, and fills once the cause is gone.
        hub.SetOnline(true);
        // Being online again cures only the offline case. The other still has noFill set, so a
        // second load there would fail as well.
        if (c.code == LocalAdMediation::kNoInternet) {
            hub.Mediation().LoadInterstitial();
            Run(1.0);
            EXPECT_TRUE(hub.Mediation().IsInterstitialReady());
        }
    }
}

TEST_F(MediationTest, ScriptedViewerDecidesTheRewardedVideo) {
    struct Case {
        ViewerScript viewer;
        Events expected;
        double closedAt;  // seconds after the show
    };
    const Case cases[] = {
        {ViewerScript::WatchToEnd, {"rv.opened", "rv.rewarded", "rv.closed"}, 4.0},
        // Closing early waits for the close button (2 s), then pays nothing.
        {ViewerScript::CloseEarly, {"rv.opened", "rv.closed"}, 2.0},
        {ViewerScript::NeverOpen, {"rv.showFailed 525"}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.viewer));
        Services& hub = Start([&](ServiceSettings& s) { s.viewer = c.viewer; });
        hub.Mediation().Init("key");
        hub.Mediation().LoadRewardedVideo();
        Run(1.0);
        ASSERT_TRUE(hub.Mediation().IsRewardedVideoAvailable());
        Events events;
        // Recording begins after the load, which is why no expected list starts with "rv.ready".
        RecordAll(hub.Mediation(), events);

        hub.Mediation().ShowRewardedVideo();
        EXPECT_FALSE(hub.Mediation().IsRewardedVideoAvailable());  // spent by the show
        if (c.closedAt > 0.0) {
            // Stops one step before the expected close, so a video watched to its end must still
            // be up at 4 s less a step, and the next Run closes it. An ad that never opens skips
            // this, and the single step below only delivers its failure.
            Run(c.closedAt - kStep);
            EXPECT_TRUE(hub.FullScreen().has_value());
            EXPECT_EQ(Count(events, "rv.closed"), 0u);
        }
        Run(kStep);
        EXPECT_FALSE(hub.FullScreen().has_value());
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(MediationTest, WindowClosesAndWatchesThroughTheFullScreenState) {
    Services& hub = Start();
    hub.SetInteractive(true);
    hub.Mediation().Init("key");
    Events events;
    RecordAll(hub.Mediation(), events);

    // Rewarded: the close button appears after 2 s; closing then forfeits the reward.
    hub.Mediation().LoadRewardedVideo();
    Run(1.0);
    hub.Mediation().ShowRewardedVideo();
    Run(1.0);
    // This is a copy of the state at 1 s. It does not follow the clock, so the state is asked for
    // again after the next Run.
    auto state = hub.FullScreen();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->kind, FullScreenKind::Rewarded);
    EXPECT_DOUBLE_EQ(state->shownSince, 1.0);
    EXPECT_FALSE(state->canClose);
    // A rewarded video lasts 4 s and has been up for 1 s, which leaves 3.
    EXPECT_DOUBLE_EQ(state->secondsLeft, 3.0);
    // Refused at 1 s, before the close button appears, and the ad stays up; the same call succeeds
    // at 2 s.
    EXPECT_FALSE(hub.Screen().Close());
    Run(1.0);
    EXPECT_TRUE(hub.FullScreen()->canClose);
    EXPECT_TRUE(hub.Screen().Close());
    MainThread::Drain();
    EXPECT_EQ(Count(events, "rv.rewarded"), 0u);
    EXPECT_EQ(Count(events, "rv.closed"), 1u);

    // Watch runs it to the end: reward, then close.
    events.clear();
    hub.Mediation().LoadRewardedVideo();
    Run(1.0);
    hub.Mediation().ShowRewardedVideo();
    // No time passes between the show and this call, so the 4 s are skipped and the three events
    // of the show arrive in one drain, in order.
    EXPECT_TRUE(hub.Screen().Watch());
    MainThread::Drain();
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments; a list with one entry does without them.
    EXPECT_EQ(events, (Events{"rv.ready", "rv.opened", "rv.rewarded", "rv.closed"}));

    // A window never closes an ad by script; it stays up until clicked.
    events.clear();
    hub.Mediation().LoadInterstitial();
    Run(1.0);
    hub.Mediation().ShowInterstitial();
    // Far longer than any scripted show in these tests, so an ad that closed by itself would be
    // gone by now.
    Run(10.0);
    ASSERT_TRUE(hub.FullScreen());
    EXPECT_EQ(hub.FullScreen()->kind, FullScreenKind::Interstitial);
    EXPECT_TRUE(hub.FullScreen()->canClose);
    // Only one full-screen ad at a time.
    hub.Mediation().LoadRewardedVideo();
    // The open interstitial does not hold up loading: the rewarded video fills, and only its show
    // is refused.
    Run(1.0);
    hub.Mediation().ShowRewardedVideo();
    MainThread::Drain();
    EXPECT_EQ(Count(events, "rv.showFailed 525"), 1u);
    // Succeeds only if the refused show left the interstitial open.
    EXPECT_TRUE(hub.Screen().Close());
    MainThread::Drain();
    EXPECT_EQ(events.back(), "inter.closed");
}

TEST_F(MediationTest, ShowWithoutAReadyAdFails) {
    Services& hub = Start();
    hub.Mediation().Init("key");
    Events events;
    RecordAll(hub.Mediation(), events);
    hub.Mediation().ShowInterstitial();
    hub.Mediation().ShowRewardedVideo();
    Run(kStep);
    // 524 means that no ad was ready to show. 525, seen in the other tests, means that a ready ad
    // could not be opened.
    EXPECT_EQ(events, (Events{"inter.showFailed 524", "rv.showFailed 524"}));
    EXPECT_FALSE(hub.FullScreen());
}

TEST_F(MediationTest, ImpressionsCarryRevenueAndBannersShowWhereAsked) {
    Services& hub = Start([](ServiceSettings& s) { s.interstitialRevenue = 0.25; });
    std::vector<std::shared_ptr<const ImpressionData>> impressions;
    // Banner and interstitial impressions both arrive through this one event. Keeping the shared
    // pointers keeps the data readable after the callback has returned.
    hub.Mediation().impressionData.Subscribe(
        [&](const std::shared_ptr<const ImpressionData>& d) { impressions.push_back(d); });
    hub.Mediation().Init("key");

    hub.Mediation().LoadBanner(BannerSize::Banner, BannerPosition::Top);
    hub.Mediation().HideBanner();  // hidden before it fills: stays hidden, no impression
    Run(1.0);
    EXPECT_FALSE(hub.VisibleBanner());
    EXPECT_TRUE(impressions.empty());
    hub.Mediation().DisplayBanner();
    // The banner is visible as soon as the call returns; only the impression event waits for the
    // drain below.
    EXPECT_EQ(hub.VisibleBanner(), BannerPosition::Top);
    hub.Mediation().HideBanner();
    hub.Mediation().DisplayBanner();  // one impression per loaded banner
    MainThread::Drain();
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0]->adUnit, "banner");
    hub.Mediation().DestroyBanner();
    EXPECT_FALSE(hub.VisibleBanner());

    hub.Mediation().LoadInterstitial();
    Run(1.0);
    hub.Mediation().ShowInterstitial();
    MainThread::Drain();
    // Entry 0 is still the banner's, so the interstitial's is entry 1. The check must stop the
    // test here, or the next line would read past the end.
    ASSERT_EQ(impressions.size(), 2u);
    const ImpressionData& d = *impressions[1];
    EXPECT_EQ(d.adUnit, "interstitial");
    EXPECT_EQ(d.adNetwork, "local_network");
    EXPECT_EQ(d.instanceName, "Local interstitial");
    // The show call named no placement, so the default one is reported.
    EXPECT_EQ(d.placement, "DefaultInterstitial");
    ASSERT_TRUE(d.revenue);
    EXPECT_DOUBLE_EQ(*d.revenue, 0.25);
    // allData repeats the impression as JSON text, so its fields have to agree with the typed ones
    // checked above.
    const auto all = nlohmann::json::parse(d.allData);
    EXPECT_EQ(all["adUnit"], "interstitial");
    EXPECT_DOUBLE_EQ(all["revenue"].get<double>(), 0.25);
}

}  // namespace
}  // namespace eng::testing
