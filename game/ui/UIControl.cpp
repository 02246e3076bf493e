/*
 * Turns a panel on or off and sets up its surroundings, the scene light and the canvas mode. Show
 * only switches the object; derived screens such as WinUI call ShowLight and SetCanvasOverlay
 * themselves when they are activated. lightScreen is the index into both preset lists.
 */
#include "game/ui/UIControl.h"

#include "engine/core/Trace.h"

#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"

namespace game {

namespace {
constexpr float kIngameIntensity = 0.1f;
constexpr float kMenuIntensity = 1.0f;
constexpr int kPresetCount = 6;
}  // namespace

void UIControl::Show(bool value) {
    // Read before SetActive, which would make it equal to value and hide the change from the
    // trace.
    const bool was = gameObject()->activeSelf();
    gameObject()->SetActive(value);
    // Testers follow the screens in the trace; only real changes are lines.
    if (was != value) Trace::Emit(TraceKind::Screen, std::string(value ? "show " : "hide ") + typeName());
}

void UIControl::ShowLight() {
    // Checked as a signed int, so a negative enum value is rejected before the cast to size_t
    // could turn it into a huge index.
    const int v = static_cast<int>(lightScreen);
    if (v < 0 || v >= kPresetCount) return;
    Light* l = light.get();
    if (!l) return;
    const auto i = static_cast<size_t>(v);
    // The lists may be shorter than kPresetCount: with value 4 and three colors the light keeps
    // its old color but still gets its intensity.
    if (i < rotationLight.size()) l->transform()->SetEulerAngles(rotationLight[i]);
    if (i < colors.size()) l->color = colors[i];
    // The gameplay scene is meant to be dark; the menus show it fully lit.
    l->intensity = lightScreen == LightScreen::INGAME ? kIngameIntensity : kMenuIntensity;
}

void UIControl::SetCanvasOverlay() {
    if (Canvas* c = canvas.get()) c->renderMode = RenderMode::ScreenSpaceOverlay;
}

void RegisterUIControl(eng::Registry& r) {
    r.Enum<LightScreen>("LightScreen", ENG_ENUM_NAMES(LightScreen, GAME_LIGHT_SCREEN_VALUES));
    r.Component<UIControl>("UIControl")
        .Field("light", &UIControl::light)
        .Field("canvas", &UIControl::canvas)
        .Field("lightScreen", &UIControl::lightScreen)
        .Field("colors", &UIControl::colors)
        .Field("rotationLight", &UIControl::rotationLight)
        .Field("objectMain", &UIControl::objectMain)
        .Method("Show", &UIControl::Show)
        .Method("ShowLight", &UIControl::ShowLight);
}

}  // namespace game
