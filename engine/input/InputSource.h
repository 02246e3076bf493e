#pragma once
// Anything that produces input events frame by frame: the window, a script,
// a test's timeline. The runner polls each source once per frame, before the
// input state begins that frame.
#include <cstdint>
#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

class InputSource {
public:
    virtual ~InputSource() = default;
    // `frame` is the frame about to run and `dt` its real-time step.
    virtual void Poll(int64_t frame, float dt, std::vector<InputEvent>& out) = 0;
};

}  // namespace eng
