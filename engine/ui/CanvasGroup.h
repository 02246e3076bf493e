#pragma once
// Settings for a whole UI subtree: its alpha multiplies down the tree; with
// blocksRaycasts off, pointers pass through the subtree's graphics to whatever
// lies behind; with interactable off, its buttons and sliders ignore presses.
#include "engine/core/Component.h"

namespace eng {

class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool ignoreParentGroups = false;
};

}  // namespace eng
