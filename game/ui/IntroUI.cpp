/*
 * Silences the background music when the intro screen opens, passes a skip on to the map, and
 * fades the screen to black on request.
 */
#include "game/ui/IntroUI.h"

#include "engine/tween/ImageTweens.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/flow/MapController.h"
#include "game/ui/ScreenSteps.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 1.5f;
}  // namespace

void IntroUI::OnEnable() {
    if (AudioManager::ins) AudioManager::ins->StopBackGround();
    SetCanvasOverlay();
    ShowLight();
}

void IntroUI::SkipIntro() {
    PlayClick();
    if (MapController::ins) MapController::ins->NextIntro();
}

void IntroUI::BGWhiteToBlack() {
    GameObject* bg = bgWhiteToBlack.get();
    if (!bg) return;
    bg->SetActive(true);
    // Without an Image the object is still switched on, but there is no fade and nothing here
    // hides it again.
    Image* image = bg->GetComponent<Image>();
    if (!image) return;
    Ref<Image> fade(image);
    Ref<GameObject> fadeObject(bg);
    // The fade ends transparent and hidden so the next intro starts clear.
    DOColor(image, Color{0, 0, 0, 1}, kFadeSeconds).SetEase(Ease::InQuad).OnComplete([fade, fadeObject] {
        // Runs after 1.5 s, when the screen may have been destroyed, hence the tests on both Refs.
        if (fade) fade->color = Color{0, 0, 0, 0};
        if (fadeObject) fadeObject->SetActive(false);
    });
}

void RegisterIntroUI(eng::Registry& r) {
    // The strings are separate from the C++ names, so renaming a member does not rename its
    // registered entry.
    r.Component<IntroUI>("IntroUI")
        .Base<UIControl>()
        .Field("bgWhiteToBlack", &IntroUI::bgWhiteToBlack)
        .Method("SkipIntro", &IntroUI::SkipIntro)
        .Method("BGWhiteToBlack", &IntroUI::BGWhiteToBlack);
}

}  // namespace game
