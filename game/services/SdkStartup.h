#pragma once
// The analytics and social start-up both the ad manager and the game scene's
// analytics starter run; both SDKs take being started twice.
namespace game {

void StartAnalyticsAndSocial();

}  // namespace game
