#pragma once
// Walks a UI tree in draw order (an element before its children, siblings in
// order), carrying what the canvas groups above each element say.
#include <functional>

namespace eng {

class GameObject;
class Graphic;

struct UiGroupState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Applies the enabled canvas groups on `go` to the state of its parent.
UiGroupState ApplyGroups(const GameObject& go, UiGroupState parent);
// The state at `go`, from all groups on it and above it.
UiGroupState GroupStateAt(const GameObject& go);

// Every active and enabled graphic at or below `root` (which must be active).
void ForEachGraphic(GameObject& root, const std::function<void(Graphic&, const UiGroupState&)>& visit);

}  // namespace eng
