// Impression revenue: every impression of any format goes to the attribution
// SDK and to analytics as "ad_impression".
#include "game/services/ManagerAds.h"

#include <sstream>

#include "engine/services/Services.h"

namespace game {

namespace {

// Default stream formatting keeps six significant digits, so 0.0123456789 becomes 0.0123457. Used
// for log text only; the SDKs receive the number itself.
std::string Number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Builds one log line such as [currency=USD, value=0.5], visiting each value by the type it holds.
std::string ParametersText(const std::vector<EventParameter>& parameters) {
    std::string text = "[";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i) text += ", ";
        text += parameters[i].name + "=";
        std::visit(
            [&text](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Text is appended unchanged; other types are widened to double so that one Number
                // function serves them.
                if constexpr (std::is_same_v<V, std::string>) text += v;
                else text += Number(static_cast<double>(v));
            },
            parameters[i].value);
    }
    return text + "]";
}

}  // namespace

void ManagerAds::OnImpressionData(const std::shared_ptr<const ImpressionData>& data) {
    Services* s = sdk();
    if (!s) return;
    const ServiceSettings& settings = s->Settings();
    // An impression without a revenue figure is still reported to both SDKs, with 0. Without any
    // data, neither is called and only "none" is logged.
    const double revenue = data && data->revenue ? *data->revenue : 0.0;
    if (data) {
        s->Attribution().TrackAdRevenue(
            {settings.attributionSourceId, revenue, "USD", data->adNetwork, data->adUnit, data->placement});
    }
    Log::Debug("ManagerAds: impression data: " + (data ? data->ToString() : std::string("none")));
    if (!data) return;
    // The value passes through float and back, so 0.1 reaches analytics as roughly 0.100000001,
    // while attribution above gets the unrounded double.
    const std::vector<EventParameter> parameters{
        {"ad_platform", settings.mediationPlatformName},
        {"ad_source", data->adNetwork},
        {"ad_unit_name", data->adUnit},
        {"ad_format", data->instanceName},
        {"currency", std::string("USD")},
        {"value", static_cast<double>(static_cast<float>(revenue))},
    };
    s->AnalyticsSdk().LogEvent("ad_impression", parameters);
    Log::Error("Revenue: " + Number(revenue));
    Log::Error("AdParameters: " + ParametersText(parameters));
    Log::Debug("ManagerAds: impression " + data->ToString());
    Log::Debug("ManagerAds: impression data " + data->allData);
}

}  // namespace game
