/*
 * Opens the pause box, stops time and sound once it stands, and undoes this on the way out.
 * OnEnable blocks the HUD button and starts the opening tween, whose completion sets the time
 * scale to 0. Hide and BackToHome both return it to 1, one to resume the map and the other to
 * destroy it and go home. OnDisable restores the button and kills an opening tween still running.
 */
#include "game/ui/PausePopup.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/AudioManager.h"
#include "game/flow/GameController.h"
#include "game/flow/MapController.h"
#include "game/ui/ScreenSteps.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {
constexpr float kTweenSeconds = 0.3f;
constexpr float kOpenScale = 0.8f;
}  // namespace

void PausePopup::OnEnable() {
    // The HUD's pause button cannot be pressed a second time while open.
    SetPauseButton(false, 0);
    SetPopup();
}

void PausePopup::OnDisable() {
    opening_.Kill();
    // Shrunk to nothing so that the next opening grows from zero to 0.8.
    if (Transform* box = objectMain.get()) box->SetLocalScale(Vector3::zero());
    SetPauseButton(true, 1);
}

void PausePopup::SetPauseButton(bool clickable, size_t spriteIndex) {
    Button* button = pauseButton.get();
    if (!button) return;
    // A disabled button stays visible but takes no clicks.
    button->SetEnabled(clickable);
    // An index past the end keeps the current sprite: with one sprite listed, 0 is applied and 1
    // is skipped.
    if (Image* image = button->gameObject()->GetComponent<Image>(); image && spriteIndex < imgButtonPause.size())
        image->sprite = imgButtonPause[spriteIndex];
}

void PausePopup::SetPopup() {
    Transform* box = objectMain.get();
    if (!box) return;
    Tweens::Rewind(box);
    // Scaled time: the game runs on until the box has opened.
    opening_ =
        DOScale(box, Vector3{kOpenScale, kOpenScale, kOpenScale}, kTweenSeconds).SetEase(Ease::OutBack).OnComplete([] {
            if (AudioManager::ins) AudioManager::ins->PauseSound();
            Time::SetTimeScale(0.0f);
        });
}

void PausePopup::Hide() {
    PlayClick();
    opening_.Kill();
    // Time has to run again for the closing tween, which follows scaled time and would stand still
    // at 0, leaving the popup open.
    Time::SetTimeScale(1.0f);
    if (AudioManager::ins) AudioManager::ins->ContinueSound();
    Ref<PausePopup> self(this);
    DOScale(objectMain.get(), Vector3::zero(), kTweenSeconds).SetEase(Ease::InBack).OnComplete([self] {
        if (self) self->Show(false);
    });
}

void PausePopup::BackToHome() {
    Time::SetTimeScale(1.0f);
    Show(false);
    PlayClick();
    OfferInterstitial(/*needNetwork=*/true);
    if (AudioManager::ins) {
        AudioManager::ins->StopAllSound();
        AudioManager::ins->StopAllSoundSpeech();
    }
    UnmuteIngameMusicIfOn();
    if (UIManager::ins) UIManager::ins->ShowUI(MenuUI::HomeUI);
    if (!GameController::ins) return;
    GameController::ins->inGame = false;
    // The map is destroyed here, whereas the lose screen only puts it to sleep.
    if (MapController* map = GameController::ins->mapController.get()) world().Destroy(map->gameObject());
}

void RegisterPausePopup(eng::Registry& r) {
    r.Component<PausePopup>("PausePopup")
        .Base<UIControl>()
        .Field("imgButtonPause", &PausePopup::imgButtonPause)
        .Field("pauseButton", &PausePopup::pauseButton)
        .Method("Hide", &PausePopup::Hide)
        .Method("BackToHome", &PausePopup::BackToHome)
        .Method("SetPopup", &PausePopup::SetPopup);
}

}  // namespace game
