#pragma once
// Plain records the ad SDKs pass to game code.
#include <cstdint>
#include <optional>
#include <string>
#include "engine/core/EnumList.h"

namespace eng {

#define ENG_BANNER_POSITION_VALUES(X) X(Top) X(Bottom)
enum class BannerPosition { ENG_BANNER_POSITION_VALUES(ENG_ENUM_VALUE) };
enum class BannerSize { Banner, Large, Rectangle, Smart };
// clang-format off
#define ENG_SCREEN_ORIENTATION_VALUES(X) \
    X(Portrait)                          \
    X(PortraitUpsideDown)                \
    X(LandscapeLeft)                     \
    X(LandscapeRight)                    \
    X(AutoRotation)
// clang-format on
enum class ScreenOrientation { ENG_SCREEN_ORIENTATION_VALUES(ENG_ENUM_VALUE) };
enum class DevicePlatform { Android, Ios, Other };

const char* ToString(BannerPosition p);
const char* ToString(ScreenOrientation o);
const char* ToString(DevicePlatform p);

// A loaded or shown ad as the mediation SDK describes it.
struct AdInfo {
    std::string adUnit;  // "interstitial", "rewarded_video", "banner"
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
