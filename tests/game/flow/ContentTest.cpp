/*
 * Loads the real managers, HUD and first map into one world, checks how they are wired, then plays
 * the intro, two drone switches and a pickup. The log is cleared before the first template loads
 * and read near the end, so an error logged in between fails the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "../DataDir.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "game/drone/DroneMovement.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/MapController.h"
#include "game/player/PlayerMovement.h"
#include "game/storage/Prefs.h"
#include "game/ui/GamePlayUI.h"
#include "game/ui/UIManager.h"

using namespace game;

// The shipped templates of the run's spine work together: a new game on the
// real first map, with the real HUD shown, logs no error.
TEST(FlowContent, TheShippedTemplatesStartARunAndShowTheHud) {
    DataDir dir("flow-content");
    World w;
    // Instantiate is given no world, so the current one must be set before the first template is
    // loaded.
    w.MakeCurrent();
    const char* src = std::getenv("GAME_SOURCE_DIR");
    AssetDatabase::Get().SetRoot(std::string(src && *src ? src : FLOW_SOURCE_DIR) + "/content");
    Log::Clear();

    GameObject* managers = Instantiate(AssetDatabase::Get().Load<Template>("Managers"));
    ASSERT_TRUE(managers);
    GameObject* canvas = w.CreateUnconstructed("Canvas", nullptr);
    auto* ui = canvas->AddComponent<UIManager>();
    w.FinishConstruction(canvas);
    GameObject* panel = Instantiate(AssetDatabase::Get().Load<Template>("HUD"), canvas->transform());
    ASSERT_TRUE(panel);
    ui->gamePlay = panel->GetComponent<GamePlayUI>();
    ASSERT_TRUE(ui->gamePlay);
    GameController* gc = GameController::ins;
    ASSERT_TRUE(gc);
    // The controller and this object come from different templates, so the test links them by hand
    // before the first step.
    gc->droneControl = panel->transform()->Find("DroneControl")->gameObject();
    w.Step(1 / 60.0f);

    GamePlayUI* hud = ui->gamePlay.get();
    EXPECT_GE(gc->theNumberOfItems.size(), 6u);
    EXPECT_GE(hud->counters.imgItems.size(), 6u);
    for (const auto& icon : hud->counters.imgItems) EXPECT_TRUE(icon);
    EXPECT_EQ(GameManager::ins->map.size(), 1u);

    gc->PlayGame();
    ui->ShowUI(MenuUI::GamePlay);
    MapController* map = gc->mapController.get();
    ASSERT_TRUE(map);
    // Four stages need four entries in each list indexed by stage; camIntro has its own length.
    EXPECT_EQ(map->mapActive.size(), 4u);
    EXPECT_EQ(map->camIntro.size(), 7u);
    for (auto* list : {&map->posLoadPlayerGame, &map->posLoadDroneGame}) EXPECT_EQ(list->size(), 4u);
    EXPECT_EQ(map->spawnAgains.size(), 4u);
    EXPECT_EQ(map->spawnAgainRotations.size(), 4u);
    EXPECT_EQ(map->vTPosTeleDrone.size(), 4u);
    ASSERT_TRUE(gc->playerMovement);
    ASSERT_TRUE(gc->droneMovement);
    EXPECT_TRUE(hud->gameObject()->activeSelf());

    map->IntroGame();
    // 90 steps of 0.25 s give the intro 22.5 s to finish and store its key.
    for (int i = 0; i < 90; ++i) w.Step(0.25f);
    EXPECT_EQ(Prefs::SAVE_INTROGAME, 1);
    gc->ChangeDrone();
    gc->ChangeDrone();
    hud->ControlItemPickUp(1);
    for (int i = 0; i < 20; ++i) w.Step(0.25f);

    for (const LogLine& line : Log::Lines())
        if (line.level == LogLevel::Error) ADD_FAILURE() << line.text;

    // Hiding the screen and switching the map off queue destroys, which the last step completes
    // before the world goes.
    ui->ShowUI(MenuUI::None);
    map->gameObject()->SetActive(false);
    w.Step(1 / 60.0f);
}
