#pragma once
// Plain records the ad SDKs pass to game code.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Banner, Large, Rectangle, Smart };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class DevicePlatform { Android, Ios, Other };

const char* ToString(BannerPosition p);
const char* ToString(ScreenOrientation o);
const char* ToString(DevicePlatform p);

// A loaded or shown ad as the mediation SDK describes it.
struct AdInfo {
    std::string adUnit;        // "interstitial", "rewarded_video", "banner"
    std::string adNetwork;
    std::string instanceName;
    std::string placement;
    double revenue = 0.0;
    std::string ToString() const;
};

struct AdError {
    int code = 0;
    std::string description;
    std::string ToString() const;
};

// The reward a rewarded video grants.
struct AdPlacement {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
    std::string ToString() const;
};

// One paid impression, raised for every format.
struct ImpressionData {
    std::string auctionId;
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string placement;
    std::string country;
    std::optional<double> revenue;  // absent when the network reports none
    std::string precision;
    std::string allData;  // the whole record as JSON text
    std::string ToString() const;
};

// The value an app-open ad reports as paid: micro units of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

// Error of the mobile ads SDK (app-open load and show).
struct MobileAdError {
    int code = 0;
    std::string domain;
    std::string message;
    std::string ToString() const;
};

}  // namespace eng
