/*
 * Turns an ad revenue report into one line of JSON stamped with the wall-clock time, logs it as an
 * SDK call and appends the same text to a file under the data directory.
 */
#include "engine/services/LocalAdRevenueAttribution.h"

#include <nlohmann/json.hpp>

#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceSettings.h"

namespace eng {

LocalAdRevenueAttribution::LocalAdRevenueAttribution(ServiceContext context)
    : ctx_(std::move(context)), file_(ctx_.settings.dataDirectory / kFileName) {}

void LocalAdRevenueAttribution::TrackAdRevenue(const AdRevenueReport& report) {
    nlohmann::ordered_json line = {
        {"source", report.source},
        {"revenue", report.revenue},
        {"currency", report.currency},
        {"adRevenueNetwork", report.adRevenueNetwork},
        {"adRevenueUnit", report.adRevenueUnit},
        {"adRevenuePlacement", report.adRevenuePlacement},
        {"time", FormatIsoTime(ctx_.clock.Wall())},
    };
    // An indent of -1 keeps the record on one line, and the replace handler substitutes invalid
    // UTF-8, which would otherwise make dump throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    LogSdkCall("AdRevenueAttribution", "TrackAdRevenue", text);
    file_.Append(text);
}

}  // namespace eng
