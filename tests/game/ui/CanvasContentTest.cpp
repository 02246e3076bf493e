#include <gtest/gtest.h>

#include "../../engine/storage/FileSizeLimit.h"
#include "../DataDir.h"
#include "ScreenRig.h"
#include "engine/content/Content.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/storage/Prefs.h"
#include "game/ui/AnimRewards.h"
#include "game/ui/ChooseChapter.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/HomeUI.h"
#include "game/ui/ItemRewardsPopup.h"
#include "game/ui/LoseUI.h"
#include "game/ui/PausePopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/SettingsPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/WinUI.h"

using namespace game;
using namespace screens_test;

// The shipped canvas over the list files behind its cards, one frame in.
class CanvasContent : public ::testing::Test {
protected:
    void SetUp() override {
        AssetDatabase::Get().SetRoot(std::string(GAME_SOURCE_DIR) + "/content");
        w.MakeCurrent();
        w.CreateGameObject("GameManager")->AddComponent<GameManager>();
        ASSERT_TRUE(Instantiate(AssetDatabase::Get().Load<Template>("Canvas")));
        Frames(w, 1);
    }

    DataDir dir{"canvas-content"};
    World w;
};

// The shipped canvas: home on the first frame, each screen relighting the
// scene, the pause popup holding the HUD's own pause button, and the win
// screen's bar reporting its segments from its animation.
TEST_F(CanvasContent, ShippedCanvasIsWiredEndToEnd) {
    UIManager* ui = UIManager::ins;
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->gamePlay && ui->homeUI && ui->loseUI && ui->winUI && ui->winFullChapterUI && ui->introUI);
    EXPECT_TRUE(ui->homeUI->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ui->gamePlay->gameObject()->activeSelf());
    ASSERT_EQ(ui->homeUI->lstChooseChapter.size(), 4u);
    EXPECT_TRUE(ui->homeUI->lstChooseChapter[0]->GetUnlockChapter());
    EXPECT_FALSE(ui->homeUI->lstChooseChapter[1]->GetUnlockChapter());

    Light* sun = ui->homeUI->light.get();
    ASSERT_NE(sun, nullptr);
    EXPECT_FLOAT_EQ(sun->intensity, 1.0f);
    ui->ShowUI(MenuUI::LoseUI);
    EXPECT_FLOAT_EQ(sun->color.r, ui->loseUI->colors[static_cast<size_t>(LightScreen::LOSE)].r);

    PopupManager* pm = PopupManager::ins;
    ASSERT_NE(pm, nullptr);
    ASSERT_TRUE(pm->pausePopup && pm->settingsPopup);
    ASSERT_TRUE(pm->pausePopup->pauseButton);
    EXPECT_EQ(pm->pausePopup->pauseButton->gameObject()->transform()->parent()->parent(), ui->gamePlay->transform());

    ASSERT_TRUE(pm->settingsPopup->objectMain);
    // The settings box comes back to full size every time the popup opens.
    pm->ShowPopup(PopupUI::Settings);
    Frames(w, 30);
    EXPECT_NEAR(pm->settingsPopup->objectMain->localScale().x, 1.0f, 1e-3f);
    pm->settingsPopup->HideSettings();
    Frames(w, 30);
    EXPECT_FALSE(pm->settingsPopup->gameObject()->activeSelf());
    pm->ShowPopup(PopupUI::Settings);
    Frames(w, 30);
    EXPECT_NEAR(pm->settingsPopup->objectMain->localScale().x, 1.0f, 1e-3f);
    pm->ShowPopup(PopupUI::None);

    // Each offer's panel sits at the place of its reward; opening one shows that panel alone.
    ItemRewardsPopup* offers = pm->itemRewardsPopup.get();
    ASSERT_TRUE(offers);
    ASSERT_EQ(offers->popupRewards.size(), 34u);
    const std::pair<size_t, const char*> places[] = {{0, "Battery1"},
                                                     {5, "BouncingCushion"},
                                                     {7, "PressButtonByDroneJumpBoard"},
                                                     {10, "PressButtonByDroneCloud"},
                                                     {19, "TrolleyBatteries"},
                                                     {23, "Flower"},
                                                     {31, "LockCircle"},
                                                     {32, "Drawers"}};
    for (const auto& [index, name] : places) EXPECT_EQ(offers->popupRewards[index].namePopup, name) << index;
    for (const auto& record : offers->popupRewards) EXPECT_TRUE(record.popup) << record.namePopup;
    offers->namePop = "Stick";
    pm->ShowPopup(PopupUI::ItemRewards);
    EXPECT_TRUE(offers->popupRewards[13].popup->activeSelf());
    EXPECT_FALSE(offers->popupRewards[12].popup->activeSelf());
    pm->ShowPopup(PopupUI::None);
    Time::SetTimeScale(1.0f);

    ui->ShowUI(MenuUI::WinUI);
    AnimRewards* bar = ui->winUI->animRewards.get();
    ASSERT_NE(bar, nullptr);
    Frames(w, 9);  // the pointer passes the first segment
    EXPECT_EQ(bar->rewardReceived, 2);
    EXPECT_TRUE(ui->winUI->rewardsPre[0]->activeSelf());
    Frames(w, 12);
    EXPECT_EQ(bar->rewardReceived, 3);
    EXPECT_TRUE(ui->winUI->rewardsPre[1]->activeSelf());
    EXPECT_FALSE(ui->winUI->rewardsPre[0]->activeSelf());
}

// A write that fails puts one small line on screen until a write succeeds.
TEST_F(CanvasContent, TheUnsavedProgressNoticeShowsOnlyWhileWritesFail) {
    GameObject* root = w.FindRoot("UI");
    ASSERT_NE(root, nullptr);
    Transform* holder = root->transform()->Find("Canvas/SaveNotice");
    ASSERT_NE(holder, nullptr);
    SaveNotice* notice = holder->gameObject()->GetComponent<SaveNotice>();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->notice);
    EXPECT_FALSE(notice->notice->activeSelf());
    {
        storage_test::FileSizeLimit full(0);
        Prefs::TUTORIAL = 1;
        Frames(w, 1);
    }
    EXPECT_TRUE(notice->notice->activeInHierarchy());
    EXPECT_EQ(notice->notice->GetComponent<Text>()->text, "Progress cannot be saved");
    Prefs::TUTORIAL = 1;
    Frames(w, 1);
    EXPECT_FALSE(notice->notice->activeSelf());
}

// The garden's conditions panel hangs under its mission picture: it shows with
// the garden's mission only, and its close button puts it away.
TEST_F(CanvasContent, TheGardenConditionsPanelComesWithItsMissionAndCloses) {
    GamePlayUI* hud = UIManager::ins->gamePlay.get();
    ASSERT_TRUE(hud && hud->tutorials.conditionsMap3);
    GameObject* panel = hud->tutorials.conditionsMap3.get();
    UIManager::ins->ShowUI(MenuUI::GamePlay);
    for (int stage : {0, 1, 3}) {
        hud->tutorials.ShowMission(stage);
        EXPECT_FALSE(panel->activeInHierarchy()) << stage;
    }
    hud->tutorials.ShowMission(2);
    EXPECT_TRUE(panel->activeInHierarchy());
    Transform* close = panel->transform()->Find("BtnClose");
    ASSERT_NE(close, nullptr);
    close->gameObject()->GetComponent<Button>()->Press();
    EXPECT_FALSE(panel->activeInHierarchy());
}
