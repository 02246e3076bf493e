#include "engine/render/gl/FrameFence.h"

#include <epoxy/gl.h>

namespace eng::gl {

FrameFence::~FrameFence() { Release(); }

void FrameFence::Release() {
    if (sync_) glDeleteSync(static_cast<GLsync>(sync_));
    sync_ = nullptr;
}

void FrameFence::Mark() {
    Release();
    sync_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

bool FrameFence::Wait(double timeoutSeconds) {
    if (!sync_) return true;
    const auto timeout = static_cast<GLuint64>(timeoutSeconds * 1e9);
    // The flush bit makes sure the fence itself has been submitted, or the wait could never end.
    const GLenum r = glClientWaitSync(static_cast<GLsync>(sync_), GL_SYNC_FLUSH_COMMANDS_BIT, timeout);
    Release();
    return r == GL_ALREADY_SIGNALED || r == GL_CONDITION_SATISFIED;
}

void FrameFence::Finish() { glFinish(); }

}  // namespace eng::gl
