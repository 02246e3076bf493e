#pragma once
// Keeps the CPU at most one frame ahead of the GPU. A software rasteriser
// takes queued frames on trust: without a wait, a loop that submits faster
// than it draws queues frame after frame, memory grows and single frames
// stall for seconds when the queue finally drains.
//
// Call Mark() right after presenting a frame and Wait() after the next game
// step, before that frame's draws: the game step still overlaps the drawing
// of the frame before it, and no more than one frame is ever queued.
namespace eng::gl {

class FrameFence {
public:
    FrameFence() = default;
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    void Mark();
    // True when the earlier frame had finished (or there was none); false when
    // the wait gave up after `timeoutSeconds` (a lost context, a hung driver).
    bool Wait(double timeoutSeconds = 1.0);

    // Blocks until every command submitted so far has been drawn: a benchmark
    // that times frames must stop its clock on drawn pixels, not queued ones.
    static void Finish();

private:
    void Release();
    void* sync_ = nullptr;  // GLsync, kept opaque so callers need no GL header
};

}  // namespace eng::gl
