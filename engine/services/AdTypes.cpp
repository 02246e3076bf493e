/*
 * Turns the ad enums and records into one-line text. Each record is written as labelled fields in
 * a fixed order, either through a string stream or by joining strings. The functions only read
 * their input, and the enum names are string literals, so callers need not free them.
 */
#include "engine/services/AdTypes.h"

#include <sstream>

namespace eng {

const char* ToString(BannerPosition p) { return p == BannerPosition::Top ? "Top" : "Bottom"; }

const char* ToString(ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

const char* ToString(DevicePlatform p) {
    switch (p) {
        case DevicePlatform::Android: return "Android";
        case DevicePlatform::Ios: return "iOS";
        case DevicePlatform::Other: return "Other";
    }
    return "?";
}

std::string AdInfo::ToString() const {
    std::ostringstream s;
    // The stream's default precision keeps six significant digits, so a revenue of 0.0123456789
    // reads 0.0123457.
    s << "adUnit: " << adUnit << ", adNetwork: " << adNetwork << ", instanceName: " << instanceName
      << ", placement: " << placement << ", revenue: " << revenue;
    return s.str();
}

std::string AdError::ToString() const { return "code: " + std::to_string(code) + ", description: " + description; }

std::string AdPlacement::ToString() const {
    return "placementName: " + placementName + ", rewardName: " + rewardName +
           ", rewardAmount: " + std::to_string(rewardAmount);
}

// Leaves out `allData`, which holds the whole record already.
std::string ImpressionData::ToString() const {
    std::ostringstream s;
    s << "auctionId: " << auctionId << ", adUnit: " << adUnit << ", adNetwork: " << adNetwork
      << ", instanceName: " << instanceName << ", placement: " << placement << ", country: " << country
      << ", revenue: ";
    // Tests whether a value is present, not whether it is nonzero: a reported 0.0 prints "0", an
    // absent one "none".
    if (revenue) s << *revenue;
    else s << "none";
    s << ", precision: " << precision;
    return s.str();
}

std::string MobileAdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Domain: " + domain + ", Message: " + message;
}

}  // namespace eng
