/*
 * Exercises remote config through the hub: fetching, activating what was fetched, failed fetches,
 * and reading value text as a number or boolean. The hub's clock moves when a test calls Run, so a
 * fetch stays pending until then and its times can be compared exactly. A fetched value is served
 * after a separate activation has completed on a later tick.
 */
#include "ServicesFixture.h"

namespace eng::testing {
namespace {

class RemoteConfigTest : public ServicesFixture {
protected:
    // Starts a fetch and runs for one second, which matches the load delay in BaseSettings. The
    // callback writes to a local, so the fetch has to complete within that run. The result is
    // empty if no callback came, hence the callers' ASSERT_TRUE before they read it.
    std::optional<ServiceTask> Fetch() {
        std::optional<ServiceTask> result;
        hub_->Remote().FetchAsync(0.0, [&](const ServiceTask& t) { result = t; });
        EXPECT_EQ(hub_->Remote().Info().lastFetchStatus, LastFetchStatus::Pending);
        Run(1.0);
        return result;
    }
};

TEST_F(RemoteConfigTest, FetchThenActivateServesTheConfiguredValues) {
    Services& hub = Start([](ServiceSettings& s) { s.remoteValues["Time_Show_Ads"] = "45"; });
    Run(5.0);
    const auto fetch = Fetch();
    ASSERT_TRUE(fetch);
    EXPECT_TRUE(fetch->IsCompletedSuccessfully());
    const ConfigInfo info = hub.Remote().Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
    // The clock starts at 00:00:00; 5 s of running plus the 1 s fetch give 00:00:06.
    EXPECT_EQ(FormatWallTime(info.fetchTime), "2026-01-01 00:00:06 UTC");

    // Fetched values count only once activated, and the activation completes
    // on a later frame.
    EXPECT_EQ(hub.Remote().GetValue("Time_Show_Ads").LongValue(), 0);
    std::optional<ServiceTask> activation;
    hub.Remote().ActivateAsync([&](const ServiceTask& t) { activation = t; });
    // Draining the queue without a tick must not finish the activation, so the old value is still
    // served here.
    MainThread::Drain();
    EXPECT_EQ(hub.Remote().GetValue("Time_Show_Ads").source, ValueSource::StaticValue);
    EXPECT_FALSE(activation);
    Run(kStep);
    ASSERT_TRUE(activation);
    EXPECT_TRUE(activation->result);
    EXPECT_EQ(hub.Remote().GetValue("Time_Show_Ads").LongValue(), 45);
    EXPECT_EQ(hub.Remote().GetValue("Time_Show_Ads").source, ValueSource::RemoteValue);
    // The tweak set another key, so 120 comes from the defaults in ServiceSettings.
    EXPECT_EQ(hub.Remote().GetValue("isTimeRecallCMP").LongValue(), 120);
    EXPECT_EQ(hub.Remote().GetValue("missing").source, ValueSource::StaticValue);

    // Nothing new fetched: activating again changes nothing.
    hub.Remote().ActivateAsync([&](const ServiceTask& t) { activation = t; });
    Run(kStep);
    EXPECT_FALSE(activation->result);
}

TEST_F(RemoteConfigTest, ThrottledAndOfflineFetchesFailWithTheirReason) {
    Services& hub = Start([](ServiceSettings& s) { s.remoteThrottleSeconds = 3600.0; });
    auto fetch = Fetch();
    ASSERT_TRUE(fetch);
    EXPECT_TRUE(fetch->IsFaulted());
    ConfigInfo info = hub.Remote().Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    // The fetch is refused one second after the start, and 3600 s counted from there end at
    // 01:00:01.
    EXPECT_EQ(FormatWallTime(info.throttledEndTime), "2026-01-01 01:00:01 UTC");

    // Start() destroys the previous hub, so the reference taken above must not be used from here
    // on; the rest goes through hub_.
    Start([](ServiceSettings& s) { s.offline = true; });
    fetch = Fetch();
    ASSERT_TRUE(fetch);
    EXPECT_TRUE(fetch->IsFaulted());
    info = hub_->Remote().Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Error);
    hub_->Remote().ActivateAsync({});
    Run(kStep);
    EXPECT_EQ(hub_->Remote().GetValue("Time_Show_Ads").LongValue(), 0);  // nothing was fetched

    // The network coming back lets the next fetch through.
    hub_->SetOnline(true);
    EXPECT_TRUE(Fetch()->IsCompletedSuccessfully());
}

TEST_F(RemoteConfigTest, ValuesReadInTheRequestedType) {
    struct Case {
        const char* text;
        int64_t asLong;
        double asDouble;
        bool asBool;
    };
    // Text that is not a whole number reads as 0 instead of being rounded: "2.5" gives 0, while
    // "45.0" gives 45. "true" and "1" are true, but "45" is not. The largest int64 must come back
    // exactly, which a detour through double would not allow.
    const Case cases[] = {
        {"45", 45, 45.0, false},
        {"45.0", 45, 45.0, false},
        {"2.5", 0, 2.5, false},
        {"-7", -7, -7.0, false},
        {"true", 0, 0.0, true},
        {"1", 1, 1.0, true},
        {"abc", 0, 0.0, false},
        {"", 0, 0.0, false},
        {"9223372036854775807", INT64_MAX, 9.223372036854775807e18, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue v{c.text, ValueSource::RemoteValue};
        EXPECT_EQ(v.LongValue(), c.asLong);
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.asDouble);
        EXPECT_EQ(v.BooleanValue(), c.asBool);
    }
}

}  // namespace
}  // namespace eng::testing
