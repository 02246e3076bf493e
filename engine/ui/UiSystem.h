#pragma once
// The world's UI: the screen size, the live canvases in draw order, pointer
// hit tests, and the per-frame event processing (run in the Input phase right
// after the input state begins the frame, so UI events see this frame's
// touches).
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/ui/UiTypes.h"

namespace eng {

class Canvas;
class EventSystem;
class Graphic;
class GameObject;

class UiSystem : public WorldSystem {
public:
    static constexpr int kEventPhaseOrder = HookOrder::kUiEvents;
    static constexpr Vector2 kDefaultScreenSize{1280, 720};

    explicit UiSystem(World& world);

    Vector2 screenSize() const { return screenSize_; }
    // The window backend calls this on start and on every resize.
    void SetScreenSize(Vector2 size);

    // The part of the screen clear of notches, rounded corners and system bars,
    // in screen pixels: insets from the left, bottom, right and top edges.
    Vector4 safeInsets() const { return safeInsets_; }
    void SetSafeInsets(Vector4 insets) { safeInsets_ = insets; }
    Rect safeArea() const;

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    // Live screen-space root canvases, first drawn first.
    std::vector<Canvas*> RootCanvasesInDrawOrder();

    // The top-most graphic under the point that takes pointer hits (active,
    // enabled, raycastTarget, no blocking canvas group above it), or null.
    Graphic* Raycast(Vector2 screenPoint);

    void AddEventSystem(EventSystem* e);
    void RemoveEventSystem(EventSystem* e);
    // The most recently enabled live event system, or null.
    EventSystem* currentEventSystem() const;

    World& world() { return world_; }

private:
    void ProcessEvents();

    World& world_;
    Vector2 screenSize_ = kDefaultScreenSize;
    Vector4 safeInsets_;
    std::vector<Canvas*> canvases_;
    std::vector<EventSystem*> eventSystems_;
};

}  // namespace eng
