// Stage 2 played alone from its lobby (--stage 2, as Continue would), with
// deaths and locked ways cut into its shipped script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameRun.h"

using namespace playthrough;

// Stage 2 from Continue: the remote and its offer, the batteries, the flower
// by drone and the vase's reveal, a death in the first flower bed and the
// revive inside the flower room's door, the gate and the leaf door, the key
// card and the booth, the three maze buttons and the exit into stage 3.
TEST(StagePlaythrough, StageTwoPlaysFromTheLobbyToStageThreeWithOneFlowerDeath) {
    const GameRun run = RunGame("stage2", "--autoplay --stage 2");
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    EXPECT_EQ(Kind(run, "screen: show "),
              (std::vector<std::string>{"HomeUI", "GamePlayUI", "ItemRewardsPopup", "LoseUI", "GamePlayUI"}));
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(InOrder(trail, {
                                   "storage: key Save_RemoteControl 0",
                                   "storage: key Save_DroneControl 0",
                                   "analytics: PLAY_LEVEL_003",
                                   // The new remote: its offer is made whatever the ad countdown says.
                                   "sound: PickKey",
                                   "analytics: SHOW_POPUP__1",
                                   "analytics: SHOW_POPUP__Battery1",
                                   "screen: show ItemRewardsPopup",
                                   "storage: key Save_DroneControl 0",
                                   "storage: key Save_RemoteControl 1",
                                   // The batteries, the potting door, the flower.
                                   "storage: key Save_DroneControl 1",
                                   "sound: PickKey",
                                   "sound: OpenDoorNotKey",
                                   "sound: OpenDoor",
                                   "storage: key Save_DroneControl 2",
                                   "sound: PickKey",
                                   "sound: PickKey",
                                   // The vase.
                                   "sound: ReleaseFlower",
                                   "sound: JesterDisplayRoomFlower",
                                   "sound: OpenDoor",
                                   "sound: BGMJesterRoomFlower",
                                   // The death in the flower bed and the revive.
                                   "sound: FlowerKill",
                                   "sound: PrepareKillPlayer",
                                   "sound: JesterGreenAttack",
                                   "analytics: LOSE_LEVEL_003",
                                   "screen: show LoseUI",
                                   "analytics: VIDEO_REWARD_AD_SHOW",
                                   "screen: show GamePlayUI",
                                   "sound: BGMJesterRoomFlower",
                                   "analytics: CHECK_REVIVE 1",
                                   // The gate, the leaf door.
                                   "sound: CollectItem",
                                   "sound: OpenDoor",
                                   "sound: BGMJesterRoomLeaf",
                                   "sound: OpenDoor",
                                   // The key card, the booth, the maze buttons.
                                   "sound: PickKey",
                                   "sound: OpenDoorKey",
                                   "sound: OpenDoor",
                                   "sound: ClickButton3D",
                                   "sound: MoveDoorMaze",
                                   "sound: ClickButton3D",
                                   "sound: MoveDoorMaze",
                                   "sound: ClickButton3D",
                                   "sound: MoveDoorMaze",
                                   "sound: OpenDoor",
                                   "sound: OpenDoor",
                                   // The exit.
                                   "sound: TrainImpact",
                                   "analytics: WIN_LEVEL_003",
                                   "storage: key Save_level_Game 3",
                                   "analytics: PLAY_LEVEL_004",
                                   "storage: file fbLevelStartMap.vyr [\"\", START_LEVEL_001, START_LEVEL_002, "
                                   "START_LEVEL_003, START_LEVEL_004]",
                                   "analytics: START_LEVEL_004",
                               }));
    for (const char* once : {"analytics: WIN_LEVEL_003", "analytics: START_LEVEL_004", "analytics: LOSE_LEVEL_003",
                             "storage: key Save_level_Game 3"})
        EXPECT_EQ(std::count(trail.begin(), trail.end(), once), 1) << once;
    // The batteries' flags were set on the way here: no speech, no events; the
    // other offers stay behind the ad countdown; the drone's keys survive the exit.
    for (const char* never : {"sound: map1VoiceC3", "analytics: PICK_UP_BATTERY_1", "analytics: SHOW_POPUP__Key",
                              "analytics: SHOW_POPUP__Vase"})
        EXPECT_EQ(std::count(trail.begin(), trail.end(), never), 0) << never;
    const auto last = std::find(trail.rbegin(), trail.rend(), "sound: TrainImpact");
    EXPECT_EQ(std::count(trail.rbegin(), last, "storage: key Save_RemoteControl 0"), 0);
    EXPECT_EQ(std::count(trail.rbegin(), last, "storage: key Save_DroneControl 0"), 0);
}

// Stage 2's side paths, each cut from the shipped script at one of its comment
// lines: a death past the flower room's safe band and one in the maze, each
// with the music its revive brings back; the vase without the flower; the
// remote's offer watched; the booth's door without the key card; a pause in
// the chase; the offers made once their countdown is out; the side cupboard.
TEST(StagePlaythrough, StageTwoDeathsAndLockedWaysGoWhereTheyShould) {
    struct Case {
        const char* name;
        const char* cutBefore;  // a comment line of the shipped script
        std::string steps;
        std::vector<std::string> inOrder;
        const char* never;       // a trail line the path must not show
        const char* extra = "";  // more options for the run
    };
    const std::string revive = "wait active LoseUI 15s\nwait 1s\ntap BtnRevive\nwait active GamePlay 30s\n";
    const Case cases[] = {
        {"past-the-band",
         "# The third row in its next rest",
         // Into the third row while its bed is up: the revive is on the band.
         "wait near FlowersW21 197.5 0.09 -6 0.001 10s\njoystick up 0.5s\n" + revive +
             "assert near Player 200 0 -3.5 0.5\nassert near Green 192 1 -12 0.05\n",
         {"analytics: LOSE_LEVEL_003", "screen: show LoseUI", "screen: show GamePlayUI", "sound: BGMJesterRoomFlower",
          "analytics: CHECK_REVIVE 1"},
         "sound: BGMJesterRoomLeaf"},
        {"maze",
         "# Down the hall and into the east alcove",
         // Waiting in the hall for the combined jester: the revive is inside the
         // maze's entrance, whose leaves are shut behind.
         "wait active LoseUI 30s\nwait 1s\ntap BtnRevive\nwait active GamePlay 30s\n"
         "assert near Player 200 0 -34 0.5\nassert near LeafL 199.35 1.3 -30 0.05\n"
         "assert near LeafR 200.65 1.3 -30 0.05\n",
         {"sound: BGMJesterRoomLeaf", "sound: AttackJester", "analytics: LOSE_LEVEL_003", "screen: show GamePlayUI",
          "sound: BGMJesterRoomLeaf", "analytics: CHECK_REVIVE 1"},
         "sound: BGMJesterRoomFlower"},
        {"vase-without-flower",
         "# The drone, recalled into the potting hall",
         "joystick right 1.2s\njoystick up 1.6s\nwait active BtnUse 2s\ntap BtnUse\nwait 3s\n"
         "assert inactive FlowerRoomGroup\n",
         {"storage: key Save_DroneControl 2", "sound: NotOpenDoorKey"},
         "sound: ReleaseFlower"},
        {"remote-offer-watched",
         "# The remote on its table",
         // The video for the remote's offer: the drone at once, its batteries never shown.
         "joystick right 0.6s\nwait active BtnUse 2s\ntap BtnUse\nwait active ItemRewardsPopup 5s\nwait 0.5s\n"
         "tap BtnWatch\nwait inactive ItemRewardsPopup 20s\nwait 1s\nassert inactive Battery1\n"
         "assert inactive Battery2\nassert active BtnChangeCamDrone\n",
         {"analytics: SHOW_POPUP__Battery1", "storage: key Save_RemoteControl 1", "analytics: VIDEO_REWARD_AD_SHOW",
          "storage: key Save_DroneControl 2"},
         "storage: key Save_DroneControl 1"},
        {"booth-without-card",
         "# Down the hall and into the east alcove",
         "joystick up 3.1s\njoystick up 0.6s &\npress Space\nwait 0.9s\njoystick left 0.35s\n"
         "assert near Player 201.76 1 -51 0.3\nwait active BtnUse 2s\ntap BtnUse\nwait 3s\n"
         "assert near Map1/Stage2/R4LeafMaze/BoothDoor/LeafLeft 199.36 2.3 -52 0.05\n",
         {"sound: BGMJesterRoomLeaf", "sound: NotOpenDoorKey"},
         "sound: OpenDoorKey"},
        {"pause-in-the-chase",
         "# Down the hall and into the east alcove",
         // Paused in the hall with the combined jester on its way: it stands
         // still until the game goes on, then it comes.
         "joystick up 1s\nwait 2s\ntap BtnPause\nwait 20s\nassert active PausePopup\nassert inactive LoseUI\n"
         "tap BtnResume\nwait active LoseUI 40s\n",
         {"sound: BGMJesterRoomLeaf", "screen: show PausePopup", "screen: hide PausePopup", "sound: AttackJester",
          "analytics: LOSE_LEVEL_003"},
         "sound: PickKey"},
        {"side-cupboard",
         "# Back through door A, down the hall",
         // The drone on from MB2 to the side cupboard's button: its door swings
         // out into the room, and no maze door or jester moves for it.
         "look 600 0 0.5s\njoystick up 0.5s\nwait 0.3s\nassert near Drone 210 3 -31.5 0.6\nwait 2.5s\n"
         "assert near CupboardDoor 209.21 1.1 -32.12 0.1\n",
         {"sound: MoveDoorMaze", "sound: MoveDoorMaze", "sound: ClickButton3D", "sound: OpenDoor"},
         "sound: AttackJester"},
        {"offers-open",
         "# The first battery on its crate",
         // The offers' countdown run out: the battery's offer refused, the potting
         // door's watched (the flower granted, taken off its shelf), and the vase
         // opens the flower room with no drone flown.
         "wait 60s\njoystick left 1.4s\njoystick up 1s\nwait active BtnUse 2s\ntap BtnUse\n"
         "wait active ItemRewardsPopup 5s\nwait 0.5s\ntap BtnContinue\nwait inactive ItemRewardsPopup 15s\nwait 5s\n"
         "joystick right 0.448s\nwait active BtnUse 2s\ntap BtnUse\nwait active ItemRewardsPopup 5s\nwait 0.5s\n"
         "tap BtnWatch\nwait inactive ItemRewardsPopup 20s\nwait 1s\nassert inactive Flower\nwait 3.5s\n"
         "joystick right 0.352s\njoystick up 2.6s\njoystick up 1.6s\nassert near Player 200 0 14 0.3\n"
         "wait active BtnUse 2s\ntap BtnUse\nwait active ItemRewardsPopup 5s\nwait 0.5s\ntap BtnContinue\n"
         "wait inactive ItemRewardsPopup 15s\nwait 8s\nassert active FlowerRoomGroup\n",
         {"analytics: SHOW_POPUP__Battery1", "sound: OpenDoorNotKey", "analytics: SHOW_POPUP__Flower",
          "analytics: VIDEO_REWARD_AD_SHOW", "sound: OpenDoor", "analytics: SHOW_POPUP__Vase", "sound: ReleaseFlower",
          "sound: JesterDisplayRoomFlower", "sound: BGMJesterRoomFlower"},
         // The second battery (and so the drone) is never taken: with the countdown
         // out it would have made its offer.
         "analytics: SHOW_POPUP__Battery2",
         "--remote Time_Show_Ads=0"},
    };
    for (const Case& c : cases) {
        const GameRun run = RunStageCut(c.name, 2, c.cutBefore, c.steps, c.extra);
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << Tail(run);
        const std::vector<std::string> trail = Trail(run);
        EXPECT_TRUE(InOrder(trail, c.inOrder)) << c.name;
        const auto fromDeath = std::find(trail.rbegin(), trail.rend(), "screen: show LoseUI");
        EXPECT_EQ(std::count(trail.rbegin(), fromDeath, c.never), 0) << c.name << ": " << c.never;
    }
}

// What the garden's exit leaves for the pump works: the drone is still the
// player's, but its buttons and the remote in hand are put away, and the
// player faces north into the new stage.
TEST(StagePlaythrough, StageTwoExitKeepsTheDroneButPutsItsButtonsAwayAndFacesNorth) {
    const GameRun run = RunStageScript("stage2-exit", 2,
                                       ShippedScript("stage2.txt") +
                                           "assert inactive BtnTeleportDrone\nassert inactive BtnChangeCamDrone\n"
                                           "assert inactive HeldRemote\njoystick up 0.4s\n"
                                           "assert near Player 300 0 -26 0.4\n");
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    const auto impact = std::find(trail.rbegin(), trail.rend(), "sound: TrainImpact");
    ASSERT_NE(impact, trail.rend());
    for (const char* never : {"storage: key Save_RemoteControl 0", "storage: key Save_DroneControl 0"})
        EXPECT_EQ(std::count(trail.rbegin(), impact, never), 0) << never;
}

// Home from the pause popup in the gallery, then Continue: the garden is built
// again from its lobby with every pick-up, door and jester fresh, and the whole
// stage plays again to stage 3.
TEST(StagePlaythrough, StageTwoHomeAndContinueRebuildsTheGardenFromItsLobby) {
    const GameRun run = RunStageCut("stage2-continue", 2, "# Into the maze (checkpoint 3)",
                                    "tap BtnPause\nwait 1s\ntap BtnHome\nwait active HomeUI 20s\nwait 1s\n"
                                    "tap BtnContinue\n" +
                                        ShippedScript("stage2.txt"));
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    const auto home = std::find(trail.begin(), trail.end(), "screen: show HomeUI");
    ASSERT_NE(home, trail.end());
    const auto second = std::find(home + 1, trail.end(), "screen: show HomeUI");
    ASSERT_NE(second, trail.end());
    const std::vector<std::string> again(second, trail.end());
    EXPECT_TRUE(InOrder(
        again, {"storage: key Save_RemoteControl 0", "storage: key Save_DroneControl 0", "analytics: PLAY_LEVEL_003",
                "storage: key Save_RemoteControl 1", "storage: key Save_DroneControl 2", "sound: ReleaseFlower",
                "sound: CollectItem", "sound: BGMJesterRoomLeaf", "sound: OpenDoorKey", "sound: TrainImpact",
                "analytics: WIN_LEVEL_003"}));
    for (const char* once : {"analytics: WIN_LEVEL_003", "analytics: START_LEVEL_004"})
        EXPECT_EQ(std::count(trail.begin(), trail.end(), once), 1) << once;
}
