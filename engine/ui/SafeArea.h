#pragma once
// Keeps its element inside the screen's safe area (clear of notches, rounded
// corners and system bars), so what is read or touched stays where an eye can
// see it and a thumb can reach it. The element's anchors, as laid out, are
// read as shares of the safe area instead of the whole parent: a group
// stretched over the screen shrinks to the safe area, a panel pinned to a
// corner moves to the safe corner. Meant for elements whose parent covers the
// screen, as a HUD's and a screen's are.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class SafeArea final : public Component {
public:
    void OnEnable() override { Fit(); }
    // The screen turns and the window resizes between frames.
    void LateUpdate() override { Fit(); }
    void Fit();

private:
    bool captured_ = false;
    Vector2 authoredMin_, authoredMax_;
};

}  // namespace eng
