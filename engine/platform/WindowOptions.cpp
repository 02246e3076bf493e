/*
 * Turns a size preset or a "WxH" text into the options' width and height, writing them only once
 * the whole text has proved valid.
 */
#include "engine/platform/WindowOptions.h"

#include <charconv>

namespace eng {
namespace {

bool ParsePositive(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first non-digit, so the end check is what refuses "12a".
    return ec == std::errc() && p == s.data() + s.size() && out > 0;
}

}  // namespace

bool ParseWindowSize(std::string_view text, WindowOptions& options) {
    if (text == "default" || text == "landscape") {
        options.width = 1280;
        options.height = 720;
        return true;
    }
    if (text == "portrait") {
        options.width = 720;
        options.height = 1280;
        return true;
    }
    // Splits at the first 'x'; "1280x720x2" fails because "720x2" is no number.
    auto x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !ParsePositive(text.substr(0, x), w) || !ParsePositive(text.substr(x + 1), h))
        return false;
    if (w > 16384 || h > 16384) return false;
    options.width = w;
    options.height = h;
    return true;
}

}  // namespace eng
