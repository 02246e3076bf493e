/*
 * Turns the text of two command-line options into checked values: a window size, and a frame
 * number with a file name. Both parsers work in locals and fill the caller's struct only once
 * every check has passed, so a refused text leaves it untouched.
 */
#include "app/window/WindowOptions.h"

#include <charconv>

namespace eng {
namespace {

// The whole of the text must be the number: "12a" stops early and is refused, as are "-5", "0" and
// a value too large for int. On failure `out` may already have been written.
bool ParsePositive(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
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
    // Splits at the first x, so "800x600x2" leaves "600x2" for the height and is refused.
    auto x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !ParsePositive(text.substr(0, x), w) || !ParsePositive(text.substr(x + 1), h))
        return false;
    if (w > 16384 || h > 16384) return false;
    options.width = w;
    options.height = h;
    return true;
}

bool ParseScreenshotOption(std::string_view text, ScreenshotRequest& out, std::string* error) {
    auto colon = text.find(':');
    auto fail = [&](const char* why) {
        if (error) *error = std::string("--screenshot ") + std::string(text) + ": " + why;
        return false;
    };
    if (colon == std::string_view::npos) return fail("expected FRAME:FILE.png");
    // Only the first colon separates, so "5:a:b.png" means frame 5 and the file "a:b.png".
    std::string_view num = text.substr(0, colon), path = text.substr(colon + 1);
    long long frame = -1;
    auto [p, ec] = std::from_chars(num.data(), num.data() + num.size(), frame);
    if (num.empty() || ec != std::errc() || p != num.data() + num.size() || frame < 0)
        return fail("FRAME must be a non-negative number");
    if (path.empty()) return fail("missing file name");
    out.frame = frame;
    out.path = std::string(path);
    return true;
}

}  // namespace eng
