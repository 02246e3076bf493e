#pragma once
// The ad revenue attribution SDK: one report per paid impression.
#include <string>

namespace eng {

struct AdRevenueReport {
    std::string source;  // the attribution SDK's id for the mediation platform
    double revenue = 0.0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

class AdRevenueAttribution {
public:
    virtual ~AdRevenueAttribution() = default;
    virtual void TrackAdRevenue(const AdRevenueReport& report) = 0;
};

}  // namespace eng
