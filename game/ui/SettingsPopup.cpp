/*
 * Mirrors the stored settings into the popup's controls and writes changes back. OnEnable loads
 * the icons, flags and sliders. While the popup is open, Update polls the sliders, and the two
 * toggles write their volume key and then tell AudioManager. HideSettings shrinks the box before
 * hiding the popup.
 */
#include "game/ui/SettingsPopup.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioManager.h"
#include "game/storage/FrameSettings.h"
#include "game/storage/Prefs.h"
#include "game/ui/ScreenSteps.h"

namespace game {

namespace {
constexpr float kTweenSeconds = 0.3f;
constexpr float kOn = 0.0f;   // the volume keys store 0 for on
constexpr float kOff = 1.0f;  // and 1 for muted

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void SettingsPopup::OnEnable() {
    const bool musicOn = Prefs::SAVEVOLUMEMUSIC == kOn;
    SetActive(objMusic, musicOn);
    // The flag is the inverse of the icon: a stored 0 shows the icon and leaves the flag false.
    checkOnMusic = !musicOn;
    const bool soundOn = Prefs::SAVEVOLUMESOUND == kOn;
    SetActive(objSound, soundOn);
    checkOnSound = !soundOn;
    // Filled before Update compares them, so opening the popup does not overwrite the settings
    // with a slider's old position.
    if (Slider* s = sliderSensitivity.get()) s->SetValue(Prefs::SAVESENDITIVITY);
    if (Slider* s = sliderRenderScale.get()) s->SetValue(RenderScaleSetting());
}

void SettingsPopup::Update() {
    // The look takes a written value on its next frame, so a drag takes effect
    // at once. Only a change is written: every write is a committed transaction.
    if (Slider* s = sliderSensitivity.get(); s && LookSensitivity() != s->value()) Prefs::SAVESENDITIVITY = s->value();
    // The window draws the next frame at the new scale.
    if (Slider* s = sliderRenderScale.get(); s && RenderScaleSetting() != s->value())
        Prefs::SAVE_RENDER_SCALE = s->value();
}

void SettingsPopup::SettingsMusic() {
    PlayClick();
    // Read before the flag is flipped. From muted, checkOnMusic is true, so the icon appears, the
    // flag turns false, 0 is stored and AudioManager gets false.
    const bool unmute = checkOnMusic;
    SetActive(objMusic, unmute);
    checkOnMusic = !unmute;
    Prefs::SAVEVOLUMEMUSIC = unmute ? kOn : kOff;
    if (AudioManager::ins) AudioManager::ins->SettingsMusic(!unmute);
}

void SettingsPopup::SettingsSound() {
    PlayClick();
    const bool unmute = checkOnSound;
    SetActive(objSound, unmute);
    checkOnSound = !unmute;
    Prefs::SAVEVOLUMESOUND = unmute ? kOn : kOff;
    // The argument is the muted state, the opposite of unmute: muting passes true.
    if (AudioManager::ins) AudioManager::ins->SettingsSound(!unmute);
}

void SettingsPopup::HideSettings() {
    PlayClick();
    // The popup may be gone before the tween ends, hence the tested Ref.
    Ref<SettingsPopup> self(this);
    DOScale(objectMain.get(), Vector3::zero(), kTweenSeconds).SetEase(Ease::InBack).OnComplete([self] {
        if (self) self->Show(false);
    });
}

void RegisterSettingsPopup(eng::Registry& r) {
    r.Component<SettingsPopup>("SettingsPopup")
        .Base<UIControl>()
        .Field("sliderSensitivity", &SettingsPopup::sliderSensitivity)
        .Field("sliderRenderScale", &SettingsPopup::sliderRenderScale)
        .Field("objMusic", &SettingsPopup::objMusic)
        .Field("objSound", &SettingsPopup::objSound)
        .Field("checkOnMusic", &SettingsPopup::checkOnMusic)
        .Field("checkOnSound", &SettingsPopup::checkOnSound)
        .Method("SettingsMusic", &SettingsPopup::SettingsMusic)
        .Method("SettingsSound", &SettingsPopup::SettingsSound)
        .Method("HideSettings", &SettingsPopup::HideSettings);
}

}  // namespace game
