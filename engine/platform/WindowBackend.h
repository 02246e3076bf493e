#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context (through libepoxy),
// event polling into WindowEvent, presentation and screenshots. Works under a
// real display, under Xvfb and with SDL's offscreen video driver (no display).
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/WindowEvent.h"
#include "engine/platform/WindowOptions.h"

namespace eng {

class WindowBackend {
public:
    WindowBackend();
    ~WindowBackend();
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    // Creates the window and makes its context current.
    bool Open(const WindowOptions& options, std::string* error = nullptr);
    void Close();
    bool isOpen() const;

    // Appends this frame's events; returns false once a quit was seen.
    bool PollEvents(std::vector<WindowEvent>& out);

    // Drawable size in pixels (differs from the window size on high-DPI screens).
    int width() const;
    int height() const;

    // Writes the frame being drawn (the back buffer) to a PNG; call before Present.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr);

    // Requests add up (--screenshot may be given several times). Present
    // saves every request for `frame` before it swaps, and logs each.
    void RequestScreenshot(int64_t frame, std::string path);
    int pendingScreenshots() const;
    // Requests whose frame came but whose file could not be written.
    int failedScreenshots() const;
    void Present(int64_t frame = -1);

    // Between a window and the whole screen (the desktop's resolution, no mode switch).
    void ToggleFullscreen();

    // "vendor / renderer / version" of the context, for the log.
    std::string DescribeContext() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
