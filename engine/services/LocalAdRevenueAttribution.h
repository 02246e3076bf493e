/*
 * Declares the attribution service that pairs a service context with the JSON lines file it
 * appends to.
 */
#pragma once
// Attribution reports kept as JSON lines in the data directory.
#include <filesystem>

#include "engine/services/AdRevenueAttribution.h"
#include "engine/services/JsonLinesFile.h"
#include "engine/services/ServiceContext.h"

namespace eng {

class LocalAdRevenueAttribution final : public AdRevenueAttribution {
public:
    static constexpr const char* kFileName = "ad_revenue.jsonl";

    explicit LocalAdRevenueAttribution(ServiceContext context);
    void TrackAdRevenue(const AdRevenueReport& report) override;
    const std::filesystem::path& File() const { return file_.File(); }

private:
    // Must stay declared before file_, whose path the constructor builds from ctx_.settings.
    ServiceContext ctx_;
    JsonLinesFile file_;
};

}  // namespace eng
