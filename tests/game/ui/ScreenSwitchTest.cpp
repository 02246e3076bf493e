#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/OfferPanels.h"
#include "../DataDir.h"
#include "ScreenRig.h"
#include "engine/render/Light.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/HomeUI.h"
#include "game/ui/IntroUI.h"
#include "game/ui/ItemRewardsPopup.h"
#include "game/ui/LoseUI.h"
#include "game/ui/PausePopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/WinFullChapterUI.h"
#include "game/ui/WinUI.h"

using namespace game;
using namespace screens_test;

namespace {

// Entries read "label on" or "label off", in the order the handlers ran.
std::vector<std::string> g_events;

// A screen that only reports its activation handlers, so the order UIManager
// drives them in can be read back.
template <class Screen>
struct Recording : Screen {
    // Filled in after the component is added; the object is inactive until then, so no handler
    // logs an empty label.
    std::string label;
    // The overrides do not call the real screen's handlers, so a switch runs none of the screen's
    // own setup or teardown and needs none of its fields wired.
    void OnEnable() override { g_events.push_back(label + " on"); }
    void OnDisable() override { g_events.push_back(label + " off"); }
    void Update() override {}
};

struct SwitchRig {
    DataDir dir{"screens-switch"};
    World w;
    UIManager* ui = nullptr;

    template <class Screen>
    Recording<Screen>* Screen_(const std::string& label) {
        auto* s = Inactive<Recording<Screen>>(w, label);
        s->label = label;
        return s;
    }

    SwitchRig() {
        g_events.clear();
        ui = w.CreateGameObject("UIManager")->AddComponent<UIManager>();
        ui->gamePlay = Screen_<GamePlayUI>("hud");
        ui->homeUI = Screen_<HomeUI>("home");
        ui->loseUI = Screen_<LoseUI>("lose");
        ui->winUI = Screen_<WinUI>("win");
        ui->winFullChapterUI = Screen_<WinFullChapterUI>("full");
        ui->introUI = Screen_<IntroUI>("intro");
    }
};

}  // namespace

TEST(ScreenSwitch, FirstFrameShowsHomeAndSwitchesRunInListOrder) {
    SwitchRig r;
    // Nothing has been requested yet: the manager itself brings up home during its first frame,
    // and the other five screens must log nothing.
    Frames(r.w, 1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"home on"}));

    r.ui->ShowUI(MenuUI::GamePlay);
    // Drops the events of reaching the HUD, so the comparison below sees only the switch from HUD
    // to lose screen.
    g_events.clear();
    // The HUD's teardown (player and drone destroyed) comes before the lose screen starts.
    r.ui->ShowUI(MenuUI::LoseUI);
    EXPECT_EQ(g_events, (std::vector<std::string>{"hud off", "lose on"}));

    r.ui->ShowUI(MenuUI::WinUI);
    g_events.clear();
    // A screen later in the list than the requested one goes away after it appears.
    r.ui->ShowUI(MenuUI::LoseUI);
    EXPECT_EQ(g_events, (std::vector<std::string>{"lose on", "win off"}));

    g_events.clear();
    r.ui->ShowUI(MenuUI::LoseUI);
    EXPECT_TRUE(g_events.empty()) << "re-showing the shown screen must run no handler";
    EXPECT_TRUE(r.ui->loseUI->gameObject()->activeSelf());
}

TEST(ScreenSwitch, NoneHidesEveryScreen) {
    SwitchRig r;
    Frames(r.w, 1);
    // Opens a screen other than the starting one, so there is something to hide when None is
    // requested.
    r.ui->ShowUI(MenuUI::IntroUI);
    r.ui->ShowUI(MenuUI::None);
    for (UIControl* s : std::vector<UIControl*>{r.ui->gamePlay.get(), r.ui->homeUI.get(), r.ui->loseUI.get(),
                                                r.ui->winUI.get(), r.ui->winFullChapterUI.get(), r.ui->introUI.get()})
        EXPECT_FALSE(s->gameObject()->activeSelf()) << s->gameObject()->name;
}

TEST(PopupSwitch, OnlyTheRequestedPopupStaysOpen) {
    DataDir dir("screens-popups");
    World w;
    auto* pm = w.CreateGameObject("Popups")->AddComponent<PopupManager>();
    pm->pausePopup = Inactive<PausePopup>(w, "Pause");
    pm->itemRewardsPopup = Inactive<ItemRewardsPopup>(w, "Rewards");
    GiveOfferPanels(w, *pm->itemRewardsPopup);
    // Has to match a name given by GiveOfferPanels, here the entry at index 4, and be set before
    // the popup is shown; otherwise it would close at once and the check for an open rewards popup
    // would fail.
    pm->itemRewardsPopup->namePop = "Key";
    pm->settingsPopup = Inactive<SettingsPopup>(w, "Settings");
    // Flags come in the order pause, rewards, settings, so {false, true, false} means that only
    // the rewards popup is open.
    auto open = [&] {
        return std::vector<bool>{pm->pausePopup->gameObject()->activeSelf(),
                                 pm->itemRewardsPopup->gameObject()->activeSelf(),
                                 pm->settingsPopup->gameObject()->activeSelf()};
    };

    pm->ShowPopup(PopupUI::Settings);
    EXPECT_EQ(open(), (std::vector<bool>{false, false, true}));
    pm->ShowPopup(PopupUI::ItemRewards);
    EXPECT_EQ(open(), (std::vector<bool>{false, true, false}));

    // Neither value names one of the three panels, so both must close them all. No frame is
    // stepped before the check: the panels have to be inactive when ShowPopup returns.
    for (PopupUI hideAll : {PopupUI::QuitGame, PopupUI::None}) {
        // Shown directly, past the manager, to get all three open at once; ShowPopup would leave
        // just one.
        pm->pausePopup->Show(true);
        pm->itemRewardsPopup->Show(true);
        pm->settingsPopup->Show(true);
        pm->ShowPopup(hideAll);
        EXPECT_EQ(open(), (std::vector<bool>{false, false, false})) << static_cast<int>(hideAll);
    }
}

TEST(ScreenLight, PresetSetsDirectionColourAndIntensity) {
    World w;
    auto* sun = w.CreateGameObject("Sun")->AddComponent<Light>();
    auto* panel = w.CreateGameObject("Panel")->AddComponent<UIControl>();
    panel->light = sun;
    for (int i = 0; i < 6; ++i) {
        // Red and pitch differ in each entry, so a preset that reads the wrong slot is caught.
        // Entry 2, for example, has red 0.2 and a pitch of 30 degrees.
        panel->colors.push_back(Color{0.1f * static_cast<float>(i), 0.5f, 0.25f, 1.0f});
        panel->rotationLight.push_back(Vector3{10.0f * static_cast<float>(i + 1), 20.0f, 0.0f});
    }

    struct Case {
        LightScreen preset;
        float intensity;
    };
    for (Case c : {Case{LightScreen::INGAME, 0.1f}, Case{LightScreen::HOME, 1.0f}, Case{LightScreen::LOSE, 1.0f},
                   Case{LightScreen::WINFULLCHAPTER, 1.0f}}) {
        // The preset's numeric value is the index into both lists, so reordering the enum would
        // change which colour and rotation a screen gets.
        const auto i = static_cast<size_t>(c.preset);
        panel->lightScreen = c.preset;
        panel->ShowLight();
        EXPECT_FLOAT_EQ(sun->intensity, c.intensity) << i;
        EXPECT_FLOAT_EQ(sun->color.r, panel->colors[i].r) << i;
        const Vector3 fwd = sun->transform()->forward();
        // Directions are compared instead of quaternions, since q and -q describe the same
        // rotation. Roll about the forward axis goes unchecked.
        const Vector3 want = Quaternion::Euler(panel->rotationLight[i]) * Vector3::forward();
        EXPECT_LT(Vector3::Distance(fwd, want), 1e-4f) << i;
    }

    // A value outside the presets leaves the light as it is.
    sun->intensity = 0.42f;
    // 6 is one past the last of the six entries, so using it as an index would read out of bounds.
    // The intensity of 0.42 matches neither 0.1 nor 1.0, so any preset applied by mistake would
    // show.
    panel->lightScreen = static_cast<LightScreen>(6);
    panel->ShowLight();
    EXPECT_FLOAT_EQ(sun->intensity, 0.42f);
}
