#include "game/ui/QuitGamePopup.h"

#include "engine/core/Application.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/ScreenSteps.h"

namespace game {

namespace {
constexpr float kTweenSeconds = 0.3f;
const Vector3 kOutOfView{0.0f, 850.0f, 0.0f};
}  // namespace

void QuitGamePopup::QuitGame() {
    PlayClick();
    Application::Quit();
}

void QuitGamePopup::BackToHome() {
    PlayClick();
    Ref<QuitGamePopup> self(this);
    // The popup opens over the paused game too (time scale 0): on scaled time
    // the box would never leave and its dim panel would block the pause popup.
    DOLocalMove(objectMain.get(), kOutOfView, kTweenSeconds).SetEase(Ease::OutExpo).SetUpdate(true).OnComplete([self] {
        if (self) self->Show(false);
    });
}

void RegisterQuitGamePopup(eng::Registry& r) {
    r.Component<QuitGamePopup>("QuitGamePopup")
        .Base<UIControl>()
        .Method("QuitGame", &QuitGamePopup::QuitGame)
        .Method("BackToHome", &QuitGamePopup::BackToHome);
}

}  // namespace game
