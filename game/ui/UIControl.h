#pragma once
// The base of every screen and popup panel: showing a panel is activating its
// object, and each screen relights the 3D scene behind the menus its own way.
#include <vector>

#include "game/common/Engine.h"
#include "game/ui/LightScreen.h"

namespace eng {
class Light;
class Canvas;
}  // namespace eng

namespace game {

class UIControl : public Component {
public:
    Ref<Light> light;
    Ref<Canvas> canvas;
    LightScreen lightScreen = LightScreen::HOME;
    std::vector<Color> colors;           // by LightScreen value
    std::vector<Vector3> rotationLight;  // Euler degrees, by LightScreen value
    Ref<Transform> objectMain;

    virtual void Show(bool value);
    virtual void ShowLight();

protected:
    // What every screen does on activation besides its own work.
    void SetCanvasOverlay();
};

}  // namespace game
