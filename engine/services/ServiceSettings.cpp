/*
 * Builds the service settings from defaults, a JSON file and command-line flags. Load starts from
 * the defaults and passes the file's text to ApplyJsonText, which finds a reader for each key in
 * one table. ApplyCommandLine writes to the same record, so flags win over the file when it is
 * called after Load. Bad JSON entries are logged and skipped, while flag errors are returned to
 * the caller.
 */
#include "engine/services/ServiceSettings.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/services/AdditionalConsent.h"

namespace eng {

using json = nlohmann::json;

// Both the "providers" reader and --sdk ask this before storing a choice. The match is exact, case
// included, and comparing through the std::string compares text rather than pointers.
bool ServiceSettings::IsSdkKind(const std::string& kind) {
    for (const char* k : {kSdkMediation, kSdkMobileAds, kSdkAnalytics, kSdkRemoteConfig, kSdkSocial, kSdkAttribution})
        if (kind == k) return true;
    return false;
}

// Any kind without an entry falls back to local, even a misspelled one. The literal has to equal
// ServiceProviders::kLocal, the name the local factories are registered under.
std::string ServiceSettings::Provider(const std::string& kind) const {
    const auto it = providers.find(kind);
    return it == providers.end() ? "local" : it->second;
}

const char* ToString(ViewerScript v) {
    switch (v) {
        case ViewerScript::WatchToEnd: return "watch";
        case ViewerScript::CloseEarly: return "close";
        case ViewerScript::NeverOpen: return "never";
    }
    // Reached only for a value outside the enumerators. Having no default case lets the compiler
    // warn when a new enumerator has no word yet.
    return "?";
}

const char* ToString(ConsentAnswer a) {
    switch (a) {
        case ConsentAnswer::Accept: return "accept";
        case ConsentAnswer::Decline: return "decline";
        case ConsentAnswer::Error: return "error";
    }
    return "?";
}

namespace {

// Writes out only on a match, so the caller's current value survives an unknown word. The
// comparison is exact: "Watch" does not match "watch".
template <class E, size_t N>
bool ParseEnum(std::string_view text, E& out, const std::pair<const char*, E> (&names)[N]) {
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

// These words repeat those of ToString and must change with them, or a printed value could no
// longer be given back to --viewer. The consent words below follow the same rule.
constexpr std::pair<const char*, ViewerScript> kViewerNames[] = {
    {"watch", ViewerScript::WatchToEnd}, {"close", ViewerScript::CloseEarly}, {"never", ViewerScript::NeverOpen}};
constexpr std::pair<const char*, ConsentAnswer> kConsentNames[] = {
    {"accept", ConsentAnswer::Accept}, {"decline", ConsentAnswer::Decline}, {"error", ConsentAnswer::Error}};
constexpr std::pair<const char*, ScreenOrientation> kOrientationNames[] = {
    {"Portrait", ScreenOrientation::Portrait},
    {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
    {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
    {"LandscapeRight", ScreenOrientation::LandscapeRight},
    {"AutoRotation", ScreenOrientation::AutoRotation}};
constexpr std::pair<const char*, BannerPosition> kBannerNames[] = {{"Top", BannerPosition::Top},
                                                                   {"Bottom", BannerPosition::Bottom}};
constexpr std::pair<const char*, DevicePlatform> kPlatformNames[] = {
    {"Android", DevicePlatform::Android}, {"iOS", DevicePlatform::Ios}, {"Other", DevicePlatform::Other}};

// The whole text must be one number of zero or more. "1.5" is accepted, "1.5s" is refused because
// parsing stops at the s, and an empty text is refused as an error. On failure out keeps its old
// value.
bool ParseSeconds(std::string_view text, double& out) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes "nan" and "inf" too; neither is a length of time.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0) return false;
    out = value;
    return true;
}

// The remote service keeps every value as text; numbers from the file are
// written the way the service would serve them (45, not 45.000000).
std::string RemoteText(const json& value) {
    // A string is taken as it is because dump would wrap it in quotes. Thus "45" and 45 both
    // become the text 45, and a JSON true becomes the text true.
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// One settings key: how to read it from JSON into the record.
using Reader = std::function<bool(ServiceSettings&, const json&)>;

// Makes a reader whose JSON type check follows from the member's type. The bool case has to come
// first, since bool also counts as arithmetic and the number test would then refuse true and
// accept 1. Types that are neither are read from strings.
template <class T>
Reader Field(T ServiceSettings::*member) {
    return [member](ServiceSettings& s, const json& v) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return false;
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!v.is_number()) return false;
        } else {
            if (!v.is_string()) return false;
        }
        s.*member = v.get<T>();
        return true;
    };
}

// The name table is captured by reference, which holds because the tables passed in have static
// lifetime; a local array would dangle once the reader outlived it.
template <class E, size_t N>
Reader EnumField(E ServiceSettings::*member, const std::pair<const char*, E> (&names)[N]) {
    return [member, &names](ServiceSettings& s, const json& v) {
        return v.is_string() && ParseEnum(v.get<std::string>(), s.*member, names);
    };
}

// Built on first use and shared by later calls. A setting can come from the file only if its key
// has an entry here; ApplyJsonText warns about other keys. A reader returns false to refuse a
// value.
const std::map<std::string, Reader>& Readers() {
    static const std::map<std::string, Reader> readers = {
        {"mediationAppKey", Field(&ServiceSettings::mediationAppKey)},
        {"appOpenAdUnitId", Field(&ServiceSettings::appOpenAdUnitId)},
        {"orientation", EnumField(&ServiceSettings::orientation, kOrientationNames)},
        {"bannerPosition", EnumField(&ServiceSettings::bannerPosition, kBannerNames)},
        {"mediationPlatformName", Field(&ServiceSettings::mediationPlatformName)},
        {"attributionSourceId", Field(&ServiceSettings::attributionSourceId)},
        {"adNetworkName", Field(&ServiceSettings::adNetworkName)},
        {"platform", EnumField(&ServiceSettings::platform, kPlatformNames)},
        {"providers",
         [](ServiceSettings& s, const json& v) {
             if (!v.is_object()) return false;
             // Check every pair before storing any, so one bad kind or empty name refuses the
             // whole object. Whether a factory answers to the name is not checked here;
             // ServiceProviders::Unknown does that.
             for (const auto& [kind, name] : v.items()) {
                 if (!ServiceSettings::IsSdkKind(kind) || !name.is_string() || name.get<std::string>().empty())
                     return false;
             }
             for (const auto& [kind, name] : v.items()) s.providers[kind] = name.get<std::string>();
             return true;
         }},
        {"offline", Field(&ServiceSettings::offline)},
        {"noFill", Field(&ServiceSettings::noFill)},
        {"adsOff", Field(&ServiceSettings::adsOff)},
        {"remoteValues",
         [](ServiceSettings& s, const json& v) {
             if (!v.is_object()) return false;
             for (const auto& [key, value] : v.items()) {
                 // JSON null counts as primitive, so it needs its own test. Strings, numbers and
                 // booleans pass; arrays and objects do not.
                 if (!value.is_primitive() || value.is_null()) return false;
             }
             for (const auto& [key, value] : v.items()) s.remoteValues[key] = RemoteText(value);
             return true;
         }},
        {"remoteThrottleSeconds", Field(&ServiceSettings::remoteThrottleSeconds)},
        {"remoteFetchFails", Field(&ServiceSettings::remoteFetchFails)},
        {"loadDelaySeconds", Field(&ServiceSettings::loadDelaySeconds)},
        {"adWatchSeconds", Field(&ServiceSettings::adWatchSeconds)},
        {"rewardedDurationSeconds", Field(&ServiceSettings::rewardedDurationSeconds)},
        {"rewardedCloseAfterSeconds", Field(&ServiceSettings::rewardedCloseAfterSeconds)},
        {"earlyCloseSeconds", Field(&ServiceSettings::earlyCloseSeconds)},
        {"appOpenExpirySeconds", Field(&ServiceSettings::appOpenExpirySeconds)},
        {"viewer", EnumField(&ServiceSettings::viewer, kViewerNames)},
        {"consentRequired", Field(&ServiceSettings::consentRequired)},
        {"consentAnswer", EnumField(&ServiceSettings::consentAnswer, kConsentNames)},
        {"consentUpdateFails", Field(&ServiceSettings::consentUpdateFails)},
        {"consentProviderIds",
         [](ServiceSettings& s, const json& v) {
             // Parsing only decides whether the text is accepted; the text itself is stored, not
             // the parsed ids.
             if (!v.is_string() || !AdditionalConsent::ParseIds(v.get<std::string>())) return false;
             s.consentProviderIds = v.get<std::string>();
             return true;
         }},
        {"interstitialRevenue", Field(&ServiceSettings::interstitialRevenue)},
        {"rewardedRevenue", Field(&ServiceSettings::rewardedRevenue)},
        {"bannerRevenue", Field(&ServiceSettings::bannerRevenue)},
        {"appOpenValueMicros", Field(&ServiceSettings::appOpenValueMicros)},
        {"analyticsDependencyStatus", Field(&ServiceSettings::analyticsDependencyStatus)},
        {"analyticsCollectionDefault", Field(&ServiceSettings::analyticsCollectionDefault)},
        {"socialInitFails", Field(&ServiceSettings::socialInitFails)},
    };
    return readers;
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& dataDirectory) {
    ServiceSettings settings;
    settings.dataDirectory = dataDirectory;
    const std::filesystem::path file = dataDirectory / kFileName;
    std::error_code ec;
    // A missing file is a normal case and gives the defaults without a log line. The error_code
    // overload keeps exists from throwing; if the check itself fails it returns false, with the
    // same outcome.
    if (!std::filesystem::exists(file, ec)) return settings;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Service settings: cannot read " + file.string());
        return settings;
    }
    std::stringstream text;
    // An empty file leaves the text empty, which ApplyJsonText then rejects as not being a JSON
    // object.
    text << in.rdbuf();
    settings.ApplyJsonText(text.str(), file.string());
    return settings;
}

void ServiceSettings::ApplyJsonText(const std::string& text, const std::string& origin) {
    // With exceptions off, broken text comes back as a discarded value, which the next test
    // catches. Comments in the file are allowed.
    const json root = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("Service settings: " + origin + " is not a JSON object; using the defaults");
        return;
    }
    for (const auto& [key, value] : root.items()) {
        const auto reader = Readers().find(key);
        if (reader == Readers().end()) {
            Log::Warning("Service settings: unknown key \"" + key + "\" in " + origin);
            continue;
        }
        // Read into a copy so a rejected value leaves the record untouched.
        ServiceSettings candidate = *this;
        // A refused value costs only its own key; the loop goes on, and keys applied earlier stay
        // in force.
        if (!reader->second(candidate, value)) {
            Log::Warning("Service settings: bad value for \"" + key + "\" in " + origin + ": " + value.dump());
            continue;
        }
        *this = std::move(candidate);
    }
}

// Applies flags from left to right, so a later one replaces an earlier one. A bad value adds an
// error, leaves its setting alone and does not stop the loop, so one call gathers all the
// mistakes.
ServiceSettings::CommandLineResult ServiceSettings::ApplyCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with two dashes are split, and only at the first equals sign:
        // "--remote=speed=3" becomes the flag --remote with the value "speed=3".
        if (const size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag.resize(eq);
        }
        // Fetches the flag's value from "--flag=value" or the next argument.
        auto value = [&]() -> std::optional<std::string> {
            // An inline value wins even when empty. Otherwise this advances i past the next
            // argument, whatever it looks like, so a branch must call it only once per flag.
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            result.errors.push_back(flag + " needs a value");
            return std::nullopt;
        };
        // A switch takes no value: "--offline=1" fails this test, matches no later branch and ends
        // up in unused.
        if (flag == "--offline" && !inlineValue) {
            offline = true;
        } else if (flag == "--no-fill" && !inlineValue) {
            noFill = true;
        } else if (flag == "--ads-off" && !inlineValue) {
            adsOff = true;
        } else if (flag == "--remote") {
            const auto v = value();
            if (!v) continue;
            const size_t eq = v->find('=');
            // The key must not be empty but the value may be: "speed=" stores an empty text.
            // Further equals signs belong to the value.
            if (eq == 0 || eq == std::string::npos) {
                result.errors.push_back("--remote expects KEY=VALUE, got \"" + *v + "\"");
                continue;
            }
            remoteValues[v->substr(0, eq)] = v->substr(eq + 1);
        } else if (flag == "--sdk") {
            const auto v = value();
            if (!v) continue;
            const size_t eq = v->find('=');
            const std::string kind = v->substr(0, eq);
            // The test for a missing equals sign comes first because the others rely on a real
            // position. An empty name is refused too: in "analytics=" eq is 9 and eq + 1 equals
            // the size, 10.
            if (eq == std::string::npos || eq + 1 == v->size() || !IsSdkKind(kind)) {
                result.errors.push_back(
                    "--sdk expects KIND=NAME with KIND one of mediation, mobileAds, analytics, "
                    "remoteConfig, social, attribution; got \"" +
                    *v + "\"");
                continue;
            }
            providers[kind] = v->substr(eq + 1);
        } else if (flag == "--ad-load-delay") {
            const auto v = value();
            // A missing value has already been reported by the lambda, so only text that is
            // present but unreadable adds an error here. The two flags below work the same way.
            if (v && !ParseSeconds(*v, loadDelaySeconds))
                result.errors.push_back("--ad-load-delay expects seconds, got \"" + *v + "\"");
        } else if (flag == "--viewer") {
            const auto v = value();
            if (v && !ParseEnum(*v, viewer, kViewerNames))
                result.errors.push_back("--viewer expects watch, close or never, got \"" + *v + "\"");
        } else if (flag == "--consent") {
            const auto v = value();
            if (v && !ParseEnum(*v, consentAnswer, kConsentNames))
                result.errors.push_back("--consent expects accept, decline or error, got \"" + *v + "\"");
        } else {
            // The original argument is passed on, since flag may have lost its "=value" part. No
            // branch has called value() on this path, so i still points at it.
            result.unused.push_back(args[i]);
        }
    }
    return result;
}

// Written by hand beside ApplyCommandLine, so a flag or accepted word changed there has to be
// changed here as well.
const char* ServiceSettings::CommandLineHelp() {
    return "  --offline               no network reachability\n"
           "  --no-fill               every ad load fails\n"
           "  --ads-off               the ad manager shows no ads\n"
           "  --remote KEY=VALUE      a remote configuration value (repeatable)\n"
           "  --ad-load-delay SECONDS how long ad loads and fetches take\n"
           "  --viewer watch|close|never  what the scripted viewer does with an ad\n"
           "  --consent accept|decline|error  the scripted answer to the consent form\n"
           "  --sdk KIND=NAME         the provider of one kind of SDK (default: local)\n";
}

}  // namespace eng
