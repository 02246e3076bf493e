/*
 * Tests how ServiceSettings takes values from its JSON file and from command-line arguments. Both
 * override single settings and leave the others at their defaults, and a bad value is reported
 * without stopping the good ones beside it. Problems in the file show up in the log, those on the
 * command line in the returned errors and unused lists.
 */
#include "ServicesFixture.h"

namespace eng::testing {
namespace {

class SettingsTest : public ServicesFixture {};

TEST_F(SettingsTest, FileOverridesDefaultsAndBadValuesAreSkipped) {
    // SetUp removes dir_ without creating it, so it has to exist before the stream can open a file
    // in it.
    std::filesystem::create_directories(dir_);
    // The stream is a temporary that closes at the end of this statement, so the text is on file
    // before Load reads it.
    std::ofstream(dir_ / ServiceSettings::kFileName) << R"({
        // comments are allowed
        "mediationAppKey": "abcd1234",
        "appOpenAdUnitId": "unit-7",
        "orientation": "Portrait",
        "bannerPosition": "Top",
        "platform": "Other",
        "remoteValues": { "Time_Show_Ads": 45, "label": "x" },
        "loadDelaySeconds": 0.5,
        "viewer": "close",
        "noFill": "yes",
        "providers": { "analytics": "vendor" },
        "consentProviderIds": "2878.x",
        "unknownKey": 1
    })";
    const ServiceSettings s = ServiceSettings::Load(dir_);
    EXPECT_EQ(s.dataDirectory, dir_);
    EXPECT_EQ(s.mediationAppKey, "abcd1234");
    EXPECT_EQ(s.appOpenAdUnitId, "unit-7");
    EXPECT_EQ(s.orientation, ScreenOrientation::Portrait);
    EXPECT_EQ(s.bannerPosition, BannerPosition::Top);
    EXPECT_EQ(s.platform, DevicePlatform::Other);
    // Remote values are held as text, so the JSON number 45 arrives as "45".
    EXPECT_EQ(s.remoteValues.at("Time_Show_Ads"), "45");
    EXPECT_EQ(s.remoteValues.at("label"), "x");
    EXPECT_EQ(s.remoteValues.at("isTimeRecallCMP"), "120");  // default kept beside the file's keys
    EXPECT_DOUBLE_EQ(s.loadDelaySeconds, 0.5);
    EXPECT_EQ(s.viewer, ViewerScript::CloseEarly);
    EXPECT_FALSE(s.noFill);
    EXPECT_TRUE(Log::Contains("bad value for \"noFill\""));
    EXPECT_EQ(s.Provider(ServiceSettings::kSdkAnalytics), "vendor");
    // A kind that the file does not mention answers "local".
    EXPECT_EQ(s.Provider(ServiceSettings::kSdkMediation), "local");
    // The expected text is also the start of the bad one, so the log check below is what shows the
    // value was reported as bad.
    EXPECT_EQ(s.consentProviderIds, "2878");  // not a list of ids
    EXPECT_TRUE(Log::Contains("bad value for \"consentProviderIds\""));
    EXPECT_TRUE(Log::Contains("unknown key \"unknownKey\""));

    std::ofstream(dir_ / ServiceSettings::kFileName) << "[1, 2";
    const ServiceSettings damaged = ServiceSettings::Load(dir_);
    EXPECT_EQ(damaged.mediationAppKey, "b3f9e021");
    EXPECT_TRUE(Log::Contains("is not a JSON object"));

    std::filesystem::remove(dir_ / ServiceSettings::kFileName);
    EXPECT_EQ(ServiceSettings::Load(dir_).appOpenAdUnitId, ServiceSettings{}.appOpenAdUnitId);
}

TEST_F(SettingsTest, CommandLineFlags) {
    ServiceSettings s;
    // A value may follow as the next argument or after an equals sign. In
    // --remote=isTimeRecallCMP=300 the first equals sign ends the flag and the second splits key
    // from value.
    const auto result =
        s.ApplyCommandLine({"--offline", "--no-fill", "--ads-off", "--remote", "Time_Show_Ads=45",
                            "--remote=isTimeRecallCMP=300", "--ad-load-delay", "2.5", "--viewer=never", "--consent",
                            "decline", "--sdk", "remoteConfig=vendor", "--headless", "--frames=3"});
    EXPECT_TRUE(result.errors.empty());
    EXPECT_EQ(result.unused, (std::vector<std::string>{"--headless", "--frames=3"}));
    EXPECT_TRUE(s.offline);
    EXPECT_TRUE(s.noFill);
    EXPECT_TRUE(s.adsOff);
    EXPECT_EQ(s.remoteValues.at("Time_Show_Ads"), "45");
    EXPECT_EQ(s.remoteValues.at("isTimeRecallCMP"), "300");
    EXPECT_DOUBLE_EQ(s.loadDelaySeconds, 2.5);
    EXPECT_EQ(s.viewer, ViewerScript::NeverOpen);
    EXPECT_EQ(s.consentAnswer, ConsentAnswer::Decline);
    EXPECT_EQ(s.Provider(ServiceSettings::kSdkRemoteConfig), "vendor");

    const std::vector<std::vector<std::string>> bad = {
        {"--remote", "novalue"}, {"--remote", "=5"},  {"--ad-load-delay", "-1"}, {"--ad-load-delay", "soon"},
        {"--viewer", "maybe"},   {"--consent"},       {"--offline=1"},           {"--sdk", "weather=x"},
        {"--sdk", "social="},    {"--sdk", "social"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        ServiceSettings t;
        const auto r = t.ApplyCommandLine(args);
        // A bad value is consumed together with its flag: "--remote novalue" must give one entry,
        // not an error plus an unused "novalue".
        EXPECT_EQ(r.errors.size() + r.unused.size(), 1u);
        EXPECT_DOUBLE_EQ(t.loadDelaySeconds, ServiceSettings{}.loadDelaySeconds);
        EXPECT_FALSE(t.offline);
        EXPECT_TRUE(t.providers.empty());
    }
}

}  // namespace
}  // namespace eng::testing
