/*
 * Parses, queries and writes the additional-consent string. Parse cuts the text at '~', checks the
 * version, then hands the id lists to ParseIds, which cuts at '.' and checks each number. One
 * malformed piece rejects the whole text, so no partial result reaches the caller. The pieces are
 * views into the input and are converted to numbers before the functions return.
 */
#include "engine/services/AdditionalConsent.h"

#include <algorithm>
#include <charconv>

namespace eng {

namespace {

std::optional<int> PositiveNumber(std::string_view text) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to end at the end of the text rejects "12a"; the error code catches
    // numbers too large for an int, and zero is refused as well.
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// Keeps empty pieces and returns at least one, even for empty text, so Parse may call front()
// unchecked. "5..7" yields "5", "" and "7", and the empty piece later fails as an id.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string JoinIds(const std::vector<int>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) text += '.';
        text += std::to_string(ids[i]);
    }
    return text;
}

}  // namespace

bool AdditionalConsent::Consents(int providerId) const {
    return std::find(consented.begin(), consented.end(), providerId) != consented.end();
}

std::string AdditionalConsent::ToString() const {
    std::string text = std::to_string(version) + "~" + JoinIds(consented);
    if (version >= 2) text += "~dv." + JoinIds(disclosed);
    return text;
}

std::optional<std::vector<int>> AdditionalConsent::ParseIds(std::string_view text) {
    std::vector<int> ids;
    // Handled before splitting, because the single empty piece would otherwise count as a
    // malformed id.
    if (text.empty()) return ids;
    for (std::string_view part : Split(text, '.')) {
        const auto id = PositiveNumber(part);
        if (!id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

std::optional<AdditionalConsent> AdditionalConsent::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '~');
    const auto version = PositiveNumber(parts.front());
    if (!version || *version > 2) return std::nullopt;
    AdditionalConsent result;
    result.version = *version;
    if (parts.size() != (*version == 1 ? 2u : 3u)) return std::nullopt;
    const auto consented = ParseIds(parts[1]);
    if (!consented) return std::nullopt;
    result.consented = *consented;
    if (*version == 2) {
        constexpr std::string_view kDisclosedPrefix = "dv.";
        // substr shortens the count when the text is too short, so "dv" simply fails to match. A
        // bare "dv." passes and gives an empty list.
        if (parts[2].substr(0, kDisclosedPrefix.size()) != kDisclosedPrefix) return std::nullopt;
        const auto disclosed = ParseIds(parts[2].substr(kDisclosedPrefix.size()));
        if (!disclosed) return std::nullopt;
        result.disclosed = *disclosed;
    }
    return result;
}

}  // namespace eng
