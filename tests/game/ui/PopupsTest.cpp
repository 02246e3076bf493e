/*
 * Steps a headless world frame by frame and checks the pause and settings popups by what they
 * leave behind: the time scale, the box's scale, the HUD button and the stored preferences. A rig
 * wires a popup's fields while its object is inactive, then a test opens it, steps some 1/60 s
 * frames and reads the result. The time scale and the preferences are static, not part of a world,
 * so the tests that freeze time bring it back to 1 before they end.
 */
#include <gtest/gtest.h>

#include "../DataDir.h"
#include "ScreenRig.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/PausePopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SettingsPopup.h"

using namespace game;
using namespace screens_test;

namespace {

// The data directory is declared before the world, so it exists first and is destroyed last. The
// raw pointers refer to objects made in that world and are valid only as long as the rig.
struct PauseRig {
    DataDir dir{"popup-pause"};
    World w;
    PopupManager* pm = nullptr;
    PausePopup* pause = nullptr;
    Button* hudPause = nullptr;
    Image* hudPauseImage = nullptr;
    Transform* box = nullptr;

    PauseRig() {
        w.MakeCurrent();
        GameObject* hudButton = w.CreateGameObject("PauseButton");
        hudPauseImage = hudButton->AddComponent<Image>();
        hudPause = hudButton->AddComponent<Button>();
        pause = Inactive<PausePopup>(w, "Pause");
        box = Child(w, "Box", pause->transform())->transform();
        // The box starts at its closed size, so the opening tween has a scale to grow from and the
        // tests can expect zero again after closing.
        box->SetLocalScale(Vector3::zero());
        pause->objectMain = box;
        pause->pauseButton = hudPause;
        // Order matters: the tests expect entry 0 on the HUD button while the popup is open and
        // entry 1 once it has closed.
        pause->imgButtonPause = {NamedSprite("btn_play"), NamedSprite("btn_pause")};
        pm = w.CreateGameObject("Popups")->AddComponent<PopupManager>();
        pm->pausePopup = pause;
    }
    float Scale() const { return box->localScale().x; }
};

}  // namespace

TEST(PausePopup, TimeStopsOnlyAfterTheOpeningTweenAndResumeRestartsIt) {
    PauseRig r;
    r.pm->ShowPopup(PopupUI::Pause);
    EXPECT_FALSE(r.hudPause->enabled());
    EXPECT_EQ(r.hudPauseImage->sprite, r.pause->imgButtonPause[0]);

    Frames(r.w, 12);  // 0.2 s: the game still runs while the box opens
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // 12 + 9 = 21 frames, or 0.35 s since opening: by now the tween has ended, the box rests at
    // 0.8 rather than 1, and time has stopped.
    Frames(r.w, 9);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_NEAR(r.Scale(), 0.8f, 1e-4f);

    r.pause->Hide();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "resume gives time back at once";
    // Closing gets the same 0.35 s. The object stays active until its box has shrunk, so the
    // inactive state and the restored button are checked only after these frames.
    Frames(r.w, 21);
    EXPECT_FALSE(r.pause->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(r.Scale(), 0.0f);
    EXPECT_TRUE(r.hudPause->enabled());
    EXPECT_EQ(r.hudPauseImage->sprite, r.pause->imgButtonPause[1]);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST(PausePopup, ThePlatformsPauseKeyPausesOnlyWhileTheHudIsShown) {
    PauseRig r;
    GamePlayUI* hud = r.w.CreateGameObject("GamePlay")->AddComponent<GamePlayUI>();
    // No frame is stepped between the request and the check, so the popup has to open within the
    // call itself.
    eng::Application::RequestPause();
    EXPECT_TRUE(r.pause->gameObject()->activeSelf());
    r.pause->Hide();
    // 40 frames are about 0.67 s, well past the closing tween. The check after them is an ASSERT
    // because a popup still open here would make the later results meaningless.
    Frames(r.w, 40);
    ASSERT_FALSE(r.pause->gameObject()->activeSelf());

    hud->gameObject()->SetActive(false);
    eng::Application::RequestPause();
    EXPECT_FALSE(r.pause->gameObject()->activeSelf()) << "no HUD, no pause";
    hud->gameObject()->SetActive(true);
    eng::Application::RequestPause();
    EXPECT_TRUE(r.pause->gameObject()->activeSelf());
}

// The game already frozen by a reward offer: the platform's pause (Escape, the
// app sent to the background) leaves it so, instead of a pause popup whose
// resume would run the game on under the still open offer.
TEST(PausePopup, ThePlatformsPauseKeyLeavesAnAlreadyFrozenGameAlone) {
    PauseRig r;
    r.w.CreateGameObject("GamePlay")->AddComponent<GamePlayUI>();
    // The freeze is set directly, with no offer open, so the time scale alone must block the
    // request. Once it is back at 1 the same request opens the popup, which shows that nothing
    // else was holding it back.
    Time::SetTimeScale(0.0f);
    eng::Application::RequestPause();
    EXPECT_FALSE(r.pause->gameObject()->activeSelf());
    Time::SetTimeScale(1.0f);
    eng::Application::RequestPause();
    EXPECT_TRUE(r.pause->gameObject()->activeSelf());
}

// A close 6 frames in (0.1 s) interrupts the opening, whose end would set the time scale to 0. The
// 40 frames that follow run past the 0.35 s mark, so a leftover end-of-tween step would show up as
// a frozen game.
TEST(PausePopup, ClosingBeforeTheBoxHasOpenedDoesNotFreezeTheGameLater) {
    PauseRig r;
    r.pm->ShowPopup(PopupUI::Pause);
    Frames(r.w, 6);
    r.pause->Hide();
    Frames(r.w, 40);
    EXPECT_FALSE(r.pause->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    // Reopened and dropped at once (as the home button does): the same.
    r.pm->ShowPopup(PopupUI::Pause);
    Frames(r.w, 3);
    // This close goes through the manager instead of Hide(), after 3 frames (0.05 s), and must
    // cancel the pending freeze just the same and leave the box at zero scale.
    r.pm->ShowPopup(PopupUI::None);
    Frames(r.w, 40);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(r.Scale(), 0.0f);
}

namespace {

// One launch of the settings panel in a world of its own. It holds no data directory: the test
// owns that, so the stored choices outlast a run and the next one can read them.
struct SettingsRun {
    World w;
    SettingsPopup* popup = nullptr;
    Slider* slider = nullptr;
    GameObject* music = nullptr;
    GameObject* sound = nullptr;

    SettingsRun() {
        w.MakeCurrent();
        popup = Inactive<SettingsPopup>(w, "Settings");
        popup->objectMain = Child(w, "Box", popup->transform())->transform();
        music = Child(w, "MusicOn", popup->transform());
        sound = Child(w, "SoundOn", popup->transform());
        slider = Child(w, "Sensitivity", popup->transform())->AddComponent<Slider>();
        // The range holds both values the test uses, 0.5 and 1.25, so neither lies outside the
        // slider's limits.
        slider->minValue = 0.1f;
        slider->maxValue = 2.0f;
        popup->objMusic = music;
        popup->objSound = sound;
        popup->sliderSensitivity = slider;
        popup->Show(true);
        Frames(w, 1);
    }
};

}  // namespace

TEST(SettingsPopup, ChoicesAreStoredAndShownAgainAfterARestart) {
    DataDir dir("popup-settings");
    // Stored before the panel is built, so the slider's first reading of 0.5 must come from the
    // preference and not from a default.
    Prefs::SAVESENDITIVITY = 0.5f;
    {
        SettingsRun run;
        EXPECT_TRUE(run.music->activeSelf());
        EXPECT_FALSE(run.popup->checkOnMusic);
        EXPECT_FLOAT_EQ(run.slider->value(), 0.5f);

        run.popup->SettingsMusic();
        EXPECT_FALSE(run.music->activeSelf());
        EXPECT_TRUE(run.popup->checkOnMusic);
        // The stored number runs opposite to what its name suggests: 1 means muted and 0 means
        // playing. checkOnMusic follows it, true when muted, while the MusicOn object is active
        // only when music plays.
        EXPECT_FLOAT_EQ(Prefs::SAVEVOLUMEMUSIC, 1.0f);

        run.slider->SetValue(1.25f);
        Frames(run.w, 1);
        EXPECT_FLOAT_EQ(Prefs::SAVESENDITIVITY, 1.25f) << "the look reads the key while the popup is open";

        run.popup->HideSettings();
        Frames(run.w, 30);
        EXPECT_FALSE(run.popup->gameObject()->activeSelf());
    }
    // Called between the two scopes, when the first world is gone and the second not yet built, so
    // no live popup can carry the values across.
    dir.Restart();
    {
        SettingsRun run;
        EXPECT_FALSE(run.music->activeSelf()) << "music stays muted after a restart";
        EXPECT_TRUE(run.popup->checkOnMusic);
        EXPECT_TRUE(run.sound->activeSelf());
        EXPECT_FLOAT_EQ(run.slider->value(), 1.25f);

        run.popup->SettingsMusic();  // and back on
        EXPECT_TRUE(run.music->activeSelf());
        EXPECT_FLOAT_EQ(Prefs::SAVEVOLUMEMUSIC, 0.0f);
        run.popup->SettingsSound();
        EXPECT_FALSE(run.sound->activeSelf());
        EXPECT_FLOAT_EQ(Prefs::SAVEVOLUMESOUND, 1.0f);
    }
}
