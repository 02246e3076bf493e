#pragma once
// Command-line facing options of the desktop window: its size preset.
#include <string>
#include <string_view>

namespace eng {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool hidden = false;  // tests and benchmarks draw without showing a window
    bool vsync = true;    // wait for the screen's refresh (no tearing, no wasted frames)
    std::string title = "Game";
};

// "default"/"landscape" 1280x720, "portrait" 720x1280 (a phone held upright),
// or "WIDTHxHEIGHT". False (options untouched) for anything else.
bool ParseWindowSize(std::string_view text, WindowOptions& options);

}  // namespace eng
