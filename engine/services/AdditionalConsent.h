#pragma once
// The additional-consent string a consent platform stores under
// "IABTCF_AddtlConsent": the ad technology providers outside the IAB list that
// the user consented to, and (from version 2) those that were disclosed to the
// user without consent:
//   version 1: "1~<consented ids>"
//   version 2: "2~<consented ids>~dv.<disclosed ids>"
// Ids are decimal numbers separated by dots; either list may be empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AdditionalConsent {
    int version = 2;
    std::vector<int> consented;
    std::vector<int> disclosed;

    bool Consents(int providerId) const;
    std::string ToString() const;

    // None when the text is not in the format above (an empty text included).
    static std::optional<AdditionalConsent> Parse(std::string_view text);
    // A dot-separated list of provider ids ("2878.89"); none when malformed.
    static std::optional<std::vector<int>> ParseIds(std::string_view text);
};

}  // namespace eng
