#pragma once
// A GL 3.3 core context on a hidden SDL window, for benchmarks and tools that
// draw without showing anything. With no display available it uses SDL's
// offscreen driver. The desktop runner uses the window backend instead.
#include <memory>
#include <string>

namespace eng::gl {

class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool Create(int width, int height, std::string* error = nullptr);
    void Destroy();
    // Finishes the frame (swap) so a loop measures what a real frame costs.
    void Swap();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::gl
