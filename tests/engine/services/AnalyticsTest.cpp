/*
 * Drives the analytics, attribution and social services through the hub that Start returns, then
 * reads back what they left in dir_. Logged events and revenue reports are expected in their
 * JSON-lines files as soon as the call returns, so those tests read without running the clock
 * first. Social start-up is different: its completions come only as Run moves time on. The
 * dependency check needs neither, since it answers on a thread of its own.
 */
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServicesFixture.h"
#include "engine/services/LocalAnalytics.h"

namespace eng::testing {
namespace {

class AnalyticsTest : public ServicesFixture {
protected:
    // Parsing throws on a line that is not whole JSON, so this suits files without torn lines; the
    // torn-line test goes through ReadRecords instead.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        for (const auto& line : ReadLines(dir_ / LocalAnalytics::kFileName)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

// What a kill in the middle of an append leaves: a record without its end.
TEST_F(AnalyticsTest, AnAppendAfterATornLineStartsAFreshOneAndReadersSkipTheTornOne) {
    const auto file = dir_ / LocalAnalytics::kFileName;
    std::filesystem::create_directories(dir_);
    {
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the hub starts. The second record lacks both its closing quote and brace and its
        // newline.
        std::ofstream(file, std::ios::binary) << R"({"name":"START_LEVEL_001"})"
                                                 "\n"
                                                 R"({"name":"WIN_LE)";
    }
    Services& hub = Start();
    hub.AnalyticsSdk().LogEvent("PLAY_LEVEL_002");
    // Three lines are the whole record, the torn piece and the new event. Two would mean the new
    // event had been glued onto the torn piece and lost with it.
    EXPECT_EQ(ReadLines(file).size(), 3u);
    // Emptied first so that the message looked for below can only come from the read that follows.
    Log::Clear();
    const auto records = JsonLinesFile::ReadRecords(file);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(records[0])["name"], "START_LEVEL_001");
    EXPECT_EQ(nlohmann::json::parse(records[1])["name"], "PLAY_LEVEL_002");
    EXPECT_TRUE(Log::Contains("skipped 1 torn line(s)"));

    // A line cut short at the very end of the file is torn too.
    { std::ofstream(file, std::ios::binary | std::ios::app) << R"({"name":"X"})"; }
    // The added object is complete JSON but has no newline after it, and that alone makes it torn,
    // so the count stays at two.
    EXPECT_EQ(JsonLinesFile::ReadRecords(file).size(), 2u);
}

TEST_F(AnalyticsTest, EveryEventIsOneEscapedJsonLine) {
    Services& hub = Start();
    // Moves the hub's clock to 2.5 s, which the first event must show both as appTime 2.5 and as a
    // time stamp ending in 02.500Z.
    Run(2.5);
    hub.AnalyticsSdk().LogEvent("PLAY_LEVEL_001");
    // Holds a quote, a backslash, a newline, a tab, a two-byte UTF-8 character and a control byte,
    // so each kind of escaping is put to use in one value.
    const std::string tricky = "say \"hi\"\\\nnext\tline \xC3\xA9 \x01";
    hub.AnalyticsSdk().LogEvent("ad_impression", {{"ad_platform", std::string("local_mediation")},
                                                  {"ad_source", tricky},
                                                  {"value", 0.25},
                                                  {"count", int64_t{3}},
                                                  {"broken", std::string("bad \xFF byte")}});
    const auto raw = ReadLines(dir_ / LocalAnalytics::kFileName);
    ASSERT_EQ(raw.size(), 2u);  // the newline in a value did not split the record
    const auto lines = Lines();

    EXPECT_EQ(lines[0]["name"], "PLAY_LEVEL_001");
    EXPECT_TRUE(lines[0]["parameters"].empty());
    EXPECT_EQ(lines[0]["time"], "2026-01-01T00:00:02.500Z");
    EXPECT_DOUBLE_EQ(lines[0]["appTime"].get<double>(), 2.5);

    const auto& params = lines[1]["parameters"];
    EXPECT_EQ(params["ad_source"], tricky);
    EXPECT_DOUBLE_EQ(params["value"].get<double>(), 0.25);
    EXPECT_EQ(params["count"], 3);
    EXPECT_EQ(params["broken"], "bad \xEF\xBF\xBD byte");  // invalid UTF-8 replaced, event kept
    // Parameters keep the order they were given in.
    EXPECT_NE(raw[1].find(R"("parameters":{"ad_platform")"), std::string::npos);
    // Order is checked in the raw text because nlohmann::json keeps object keys sorted, so a
    // parsed record could not show it.
    EXPECT_LT(raw[1].find("ad_source"), raw[1].find("\"value\""));
}

TEST_F(AnalyticsTest, CollectionSwitchDecidesWhatIsRecorded) {
    Services& hub = Start([](ServiceSettings& s) { s.analyticsCollectionDefault = false; });
    hub.AnalyticsSdk().LogEvent("BEFORE");
    hub.AnalyticsSdk().SetAnalyticsCollectionEnabled(true);
    hub.AnalyticsSdk().LogEvent("AFTER");
    const auto lines = Lines();
    // The event logged while collection was off is dropped rather than held back: switching
    // collection on does not bring it into the file.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "AFTER");
    EXPECT_TRUE(Log::Contains("Analytics.LogEvent(\"BEFORE\")"));  // the call itself is still logged
}

TEST_F(AnalyticsTest, DependencyCheckCompletesOnAWorkerThread) {
    Services& hub = Start([](ServiceSettings& s) {
        s.analyticsDependencyStatus = "UnavailableMissing";
        s.analyticsCollectionDefault = false;
    });
    std::promise<std::pair<std::thread::id, DependencyStatus>> done;
    hub.AnalyticsSdk().CheckAndFixDependencies([&](DependencyStatus status) {
        // Calls back into the SDK from inside the continuation, so a lock held around the callback
        // would show up here as a wait that runs out.
        hub.AnalyticsSdk().SetAnalyticsCollectionEnabled(true);
        done.set_value({std::this_thread::get_id(), status});
    });
    // No tick and no drain: the continuation does not wait for the main thread.
    auto result = done.get_future();
    // The limit turns a continuation that never comes into a failed test instead of a hang.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    const auto [thread, status] = result.get();
    EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
    // set_value wakes this thread while the callback may still be returning, and the callback
    // refers to done, so the workers are waited for before done goes out of scope.
    hub.WaitForWorkers();
    EXPECT_TRUE(hub.AnalyticsSdk().AnalyticsCollectionEnabled());
}

TEST_F(AnalyticsTest, AttributionReportsAreRecorded) {
    Services& hub = Start();
    hub.Attribution().TrackAdRevenue(
        {"local_mediation_sdk", 0.012, "USD", "local_network", "rewarded_video", "Default\"Rewarded"});
    const auto lines = ReadLines(dir_ / "ad_revenue.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    const auto j = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(j["source"], "local_mediation_sdk");
    EXPECT_DOUBLE_EQ(j["revenue"].get<double>(), 0.012);
    // The quote inside the placement must come back unchanged, which shows that this file is
    // escaped like the event file.
    EXPECT_EQ(j["adRevenuePlacement"], "Default\"Rewarded");
}

TEST_F(AnalyticsTest, SocialStartsAndToleratesARepeatedStart) {
    Services& hub = Start();
    int completions = 0;
    hub.SocialSdk().ActivateApp();  // too early: ignored
    hub.SocialSdk().Init([&] { ++completions; }, [](bool) {});
    // Comes while the first Init is still pending. Each call keeps its own completion, hence two
    // after the Run.
    hub.SocialSdk().Init([&] { ++completions; }, [](bool) {});
    EXPECT_FALSE(hub.SocialSdk().IsInitialized());
    Run(1.0);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(hub.SocialSdk().IsInitialized());

    Start([](ServiceSettings& s) { s.socialInitFails = true; });
    // The name hub still refers to what the first Start returned, so this half goes through hub_.
    hub_->SocialSdk().Init([&] { ++completions; }, [](bool) {});
    Run(1.0);
    // The completion runs after a failed start too, taking the count from 2 to 3, so callers have
    // to ask IsInitialized to learn the result.
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(hub_->SocialSdk().IsInitialized());
}

}  // namespace
}  // namespace eng::testing
