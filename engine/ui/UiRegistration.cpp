/*
 * Makes the UI's component types and the sprite loader known to a registry through one guarded
 * call.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/core/Registry.h"

namespace eng {

// Defined beside each type, in the source that implements it.
void RegisterSprite(Registry& r);
// A new UI type needs a declaration here, a definition with the same signature in this namespace,
// or linking fails, and a call in RegisterUiTypes.
void RegisterRectTransform(Registry& r);
void RegisterCanvas(Registry& r);
void RegisterCanvasGroup(Registry& r);
void RegisterGraphic(Registry& r);
void RegisterImage(Registry& r);
void RegisterText(Registry& r);
void RegisterSelectable(Registry& r);
void RegisterButton(Registry& r);
void RegisterSlider(Registry& r);
void RegisterEventSystem(Registry& r);
void RegisterFloatingJoystick(Registry& r);
void RegisterFixedTouchField(Registry& r);
void RegisterShrinkToFit(Registry& r);
void RegisterSafeArea(Registry& r);

void RegisterUiTypes(Registry& r) {
    if (!r.FirstTime("ui types")) return;
    RegisterSprite(r);
    RegisterRectTransform(r);
    RegisterCanvas(r);
    RegisterCanvasGroup(r);
    // Base types go before the types that name them as base: Graphic before Text, Selectable
    // before Slider.
    RegisterGraphic(r);
    RegisterImage(r);
    RegisterText(r);
    RegisterSelectable(r);
    RegisterButton(r);
    RegisterSlider(r);
    RegisterEventSystem(r);
    RegisterFloatingJoystick(r);
    RegisterFixedTouchField(r);
    RegisterShrinkToFit(r);
    RegisterSafeArea(r);
}

}  // namespace eng
