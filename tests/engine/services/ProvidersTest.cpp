/*
 * Checks that the hub builds the SDK named in the settings for a kind, and that a name with no
 * registered provider falls back to the local one. Both tests query the provider table for unknown
 * names first, then construct the hub themselves, because Start() takes no provider table.
 * Analytics calls are observed through a record that the test shares with the recording double.
 */
#include "RecordingAnalytics.h"
#include "ServicesFixture.h"
#include "engine/services/LocalAnalytics.h"

namespace eng::testing {
namespace {

class ProvidersTest : public ServicesFixture {};

TEST_F(ProvidersTest, SettingsPickTheProviderOfEachKind) {
    auto record = std::make_shared<AnalyticsRecord>();
    ServiceSettings s = BaseSettings();
    s.providers[ServiceSettings::kSdkAnalytics] = "recording";
    const ServiceProviders providers = WithRecordingAnalytics(record);
    EXPECT_TRUE(providers.Unknown(s).empty());
    hub_ = std::make_unique<Services>(s, providers, FixedStart());

    hub_->AnalyticsSdk().LogEvent("PLAY_LEVEL_001");
    hub_->AnalyticsSdk().LogEvent("ad_impression", {{"ad_platform", std::string("x")}, {"value", 0.5}});
    EXPECT_EQ(record->events, (std::vector<std::string>{"PLAY_LEVEL_001", "ad_impression"}));
    EXPECT_EQ(record->parameterNames, (std::vector<std::string>{"ad_platform", "value"}));
    // The local analytics would write under this name in dir_, so its absence shows that the calls
    // went to the double instead.
    EXPECT_FALSE(std::filesystem::exists(dir_ / LocalAnalytics::kFileName));

    // The other kinds stay local: an ad still loads from the local network.
    hub_->Mediation().Init("key");
    hub_->Mediation().LoadInterstitial();
    Run(3.0);
    EXPECT_TRUE(hub_->Mediation().IsInterstitialReady());
}

TEST_F(ProvidersTest, AnUnknownProviderIsReportedAndTheLocalOneStandsIn) {
    ServiceSettings s = BaseSettings();
    s.providers[ServiceSettings::kSdkRemoteConfig] = "vendor";
    const ServiceProviders providers = ServiceProviders::Local();
    const auto unknown = providers.Unknown(s);
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_EQ(unknown[0], "no remoteConfig SDK named \"vendor\" (available: local)");

    hub_ = std::make_unique<Services>(s, providers, FixedStart());
    EXPECT_TRUE(Log::Contains("Services: no remoteConfig SDK named \"vendor\"; using the local one"));
    std::optional<ServiceTask> fetch;
    hub_->Remote().FetchAsync(0.0, [&](const ServiceTask& t) { fetch = t; });
    // Four steps of 0.25 s, enough to cover the 1 s load delay from BaseSettings.
    Run(1.0);
    ASSERT_TRUE(fetch);
    EXPECT_TRUE(fetch->IsCompletedSuccessfully());
}

}  // namespace
}  // namespace eng::testing
