// Stage 1 played alone from its depot (--stage 1, as Continue would), with
// deaths cut into its shipped script.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameRun.h"

using namespace playthrough;

namespace {

// The last value a run wrote to the progress key `key` ("" when it wrote none).
std::string LastKeyValue(const std::vector<std::string>& trail, const std::string& key) {
    const std::string prefix = "storage: key " + key + " ";
    std::string value;
    for (const std::string& line : trail)
        if (line.rfind(prefix, 0) == 0) value = line.substr(prefix.size());
    return value;
}

size_t Count(const std::vector<std::string>& trail, const std::string& line) {
    return static_cast<size_t>(std::count(trail.begin(), trail.end(), line));
}

}  // namespace

// Stage 1 from the depot: the block puzzle (each tile picked and put in, the
// last one raising the stair), the stick into the lever, battery A (the
// kangaroo wakes and kicks its way out of the den), the toys and battery B, the
// slot filled from the seat and the trolley off, the wheels, the station's
// jester and its two batteries, the slot again, the kangaroo ramming the rear
// carriage, the toys thrown at it, the wheels, and the crash into the buffers
// that moves the game on to stage 2 without the drone.
TEST(StagePlaythrough, StageOnePlaysFromTheDepotToTheCrashAndStandsInStageTwo) {
    const GameRun run = RunGame("stage1", "--autoplay --stage 1");
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    EXPECT_TRUE(InOrder(
        trail,
        {"analytics: PLAY_LEVEL_002",
         // Four tiles, each picked up and put in; the last match opens the way.
         "sound: PickKey", "sound: PickKey", "sound: PickKey", "sound: PickKey", "sound: PickKey", "sound: PickKey",
         "sound: PickKey", "sound: PickKey", "sound: OpenRoad",
         // The stick in the lever's socket brings the batteries.
         "sound: ReleaseBatteriesTrolley",
         // Battery A wakes the kangaroo: it roars and kicks in each door on its way out.
         "sound: PickKey", "sound: KangarooAttack", "sound: KangarooBreakDoor",
         // The toys and battery B.
         "sound: PickKey", "sound: PickKey", "sound: PickKey", "sound: PickKey",
         // The slot, filled from the seat: the trolley goes.
         "sound: ReleaseBatteriesTrolley", "sound: ReleaseBatteriesTrolley", "sound: TrainNormalRun",
         "sound: TrainStart", "sound: ClickButton3D", "sound: StreeringWheel", "sound: KangarooAttack",
         "sound: KangarooBreakDoor",
         // The station: the jester, its batteries, the slot again.
         "sound: JumpScareJester", "sound: PickKey", "sound: PickKey", "sound: ReleaseBatteriesTrolley",
         "sound: ReleaseBatteriesTrolley", "sound: TrainStart",
         // The kangaroo rams the rear carriage; the toys go over the back at it.
         "sound: KangarooColliderTrain", "sound: PickKey", "sound: PickKey", "sound: ClickButton3D",
         "sound: TrainImpact", "analytics: WIN_LEVEL_002", "storage: key Save_level_Game 2",
         "analytics: PLAY_LEVEL_003",
         "storage: file fbLevelStartMap.vyr [\"\", START_LEVEL_001, START_LEVEL_002, "
         "START_LEVEL_003]",
         "analytics: START_LEVEL_003", "storage: key Save_RemoteControl 0", "storage: key Save_DroneControl 0"}));
    EXPECT_EQ(Count(trail, "sound: KangarooBreakDoor"), 2u) << "one kick for each door";
    EXPECT_EQ(Count(trail, "sound: KangarooColliderTrain"), 1u) << "the luggage flies off once";
    EXPECT_EQ(Count(trail, "screen: show LoseUI"), 0u);
    for (const std::string& a : Kind(run, "assert: ")) EXPECT_NE(a.find(" ok (line"), std::string::npos) << a;
}

// What the stage leaves behind for the next: the stage key moved on to 2, the
// stage's win and the next stage's start each sent once, and the remote and
// the drone taken away (stage 2 finds them again).
TEST(StagePlaythrough, StageOneEndsWithTheNextStageSavedOnceAndTheDroneKeysCleared) {
    const GameRun run = RunGame("stage1-end", "--autoplay --stage 1");
    ASSERT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    EXPECT_EQ(LastKeyValue(trail, "Save_level_Game"), "2");
    EXPECT_EQ(Count(trail, "storage: key Save_level_Game 2"), 1u);
    EXPECT_EQ(Count(trail, "analytics: WIN_LEVEL_002"), 1u);
    EXPECT_EQ(Count(trail, "analytics: START_LEVEL_003"), 1u);
    EXPECT_EQ(Count(trail, "analytics: PLAY_LEVEL_003"), 1u);
    EXPECT_EQ(LastKeyValue(trail, "Save_RemoteControl"), "0");
    EXPECT_EQ(LastKeyValue(trail, "Save_DroneControl"), "0");
}

// The deaths of stage 1 and what each revive restores. Caught on the platform
// before the station: back in the depot with the den's doors whole and the
// kangaroo at its door again (its route replays), the loaded batteries still
// in hand. Caught at the station: back on its platform with the trolley halted
// where the station stops it, the enemy train behind, the crash zone the catch
// hid back, and the kangaroo away until the slot brings it as the player, aboard
// again, refills the trolley. Off the viaduct into the ravine: the same
// checkpoint and the trolley back at the station; fallen after the kangaroo was
// taken away, the ride on from the station takes it away again and ends in stage 2.
// Caught by the station's jester on the far platform: the station again, with
// the jester back in its place.
TEST(StagePlaythrough, StageOneDeathsReviveAtTheDepotOrTheStationWithTheirStageRestored) {
    struct Case {
        const char* name;
        const char* cutBefore;  // a comment line of the shipped script
        const char* wrongStep;
        std::string afterRevive;
    };
    // From the station's platform back onto the trolley's seat, and the slot
    // refilled from there with the two batteries the player still holds.
    const std::string kAboardAndRefill =
        "joystick up 0.5s\nwait 0.3s\njoystick left 1.0s &\nwait 0.2s\npress Space\nwait 1.5s\n"
        "assert active Map1/Stage1/Trolley/SeatCar/Player\nlook 0 -60 0.3s\nwait active BtnUse 2s\n"
        "tap BtnUse\nwait 0.1s\nassert active KangarooRoot2\nassert near KangarooMap2 96 0 -4 0.3\n"
        "wait 0.5s\nwait active BtnUse 2s\ntap BtnUse\nwait 1s\n"
        "assert near Map1/Stage1/Trolley/Rear 106 0.25 2.3 0.6\n";
    const Case cases[] = {
        {"caught-on-platform", "# Along to the platform's end", "wait active LoseUI 40s\n",
         "assert near Player 100 0.1 -25 0.5\nassert active DoorK1\nassert active DoorK2\n"
         "assert inactive DoorK1Broken\nassert inactive DoorK2Broken\nassert active KangarooRoot2\n"
         "assert near KangarooMap2 93.7 0 -4 0.3\nassert inactive EnemyTrain\n"
         // The door route replays: the first kick at the door.
         "wait 4s\nassert inactive DoorK1\n"},
        {"caught-at-station", "# Back to the slot: two more batteries", "wait active LoseUI 30s\n",
         std::string("assert near Player 110 0.9 1 0.5\nassert near Map1/Stage1/Trolley/Rear 106 0.25 0.99 0.05\n"
                     "assert active EnemyTrain\nassert active Buffers\nassert inactive KangarooRoot2\n") +
             // Aboard again from the platform: the first battery back in the slot brings the
             // kangaroo back at the yard's gate, the second sets the trolley off.
             kAboardAndRefill},
        // Caught there, revived, then off the platform round the trolley's rear to the
        // far platform, where the jester catches: the same checkpoint, the jester back
        // on its platform, and the ride goes on as after the first revive.
        {"jester-on-far-platform", "# Back to the slot: two more batteries",
         "wait active LoseUI 30s\nwait 1s\ntap BtnRevive\nwait active GamePlay 30s\nwait 0.5s\n"
         "joystick down 0.7s\nwait 0.3s\njoystick left 2.2s\nwait 0.3s\njoystick right 0.2s\n"
         "joystick up 0.6s &\nwait 0.1s\npress Space\nwait active LoseUI 10s\n",
         std::string("assert near Player 110 0.9 1 0.5\nassert near Map1/Stage1/Trolley/Rear 106 0.25 0.99 0.05\n"
                     "assert active StationJester\nassert active Buffers\nassert inactive KangarooRoot2\n") +
             kAboardAndRefill},
        {"ravine", "# Back to the ring of wheels", "joystick right 0.6s\nwait active LoseUI 10s\n",
         "assert near Player 110 0.9 1 0.5\nassert near Map1/Stage1/Trolley/Rear 106 0.25 0.99 0.05\n"
         "assert active Buffers\n"},
        // Off the end of the viaduct once the trolley has passed the zone that took the
        // kangaroo away: the slot stays full, the armed wheel brings the kangaroo back
        // as it moves the trolley on, and the zone, armed again, takes it away before
        // it catches up, so the ride reaches the buffers.
        {"ravine-past-the-kangaroo", "# Back to the ring of wheels",
         "look -670 20 0.5s\nwait active BtnUse 2s\ntap BtnUse\nwait 0.6s\nlook 670 -20 0.5s\n"
         "wait near Map1/Stage1/Trolley/Rear 106 0.25 11.3 0.1 20s\nassert inactive KangarooRoot2\n"
         "joystick right 0.6s\nwait active LoseUI 10s\n",
         "assert near Map1/Stage1/Trolley/Rear 106 0.25 0.99 0.05\nassert inactive KangarooRoot2\n"
         "joystick up 0.5s\nwait 0.3s\njoystick left 1.0s &\nwait 0.2s\npress Space\nwait 1.5s\n"
         "joystick right 0.24s\nwait 0.5s\nassert near Player 106.25 0.56 3.42 0.2\n"
         // The ring goes on from the second wheel, where the ride before the fall left it.
         "look -34 -122 0.3s\nwait active BtnUse 2s\ntap BtnUse\nwait 0.6s\nassert active KangarooRoot2\n"
         "look 65 0 0.2s\nwait active BtnUse 2s\ntap BtnUse\nwait 0.6s\n"
         "look -165 -3 0.2s\nwait active BtnUse 2s\ntap BtnUse\nwait 0.6s\n"
         "look 62 0 0.2s\nwait active BtnUse 2s\ntap BtnUse\nwait 0.6s\n"
         "wait inactive KangarooRoot2 30s\nwait near Player 200 0 40 0.5 30s\nwait 1s\nassert active GamePlay\n"},
    };
    for (const Case& c : cases) {
        const std::string then =
            std::string(c.wrongStep) + "wait 1s\ntap BtnRevive\nwait active GamePlay 30s\nwait 0.5s\n" + c.afterRevive;
        const GameRun run = RunStageCut(c.name, 1, c.cutBefore, then);
        EXPECT_EQ(run.exitCode, 0) << c.name << "\n" << Tail(run);
        const std::vector<std::string> trail = Trail(run);
        EXPECT_TRUE(InOrder(trail, {"analytics: LOSE_LEVEL_002", "screen: show LoseUI", "screen: show GamePlayUI"}))
            << c.name;
    }
}

// The slot and the jump on the ride: one battery in the slot leaves the
// trolley standing; the second starts it, and from then on the player cannot
// jump; at the station the slot, open again, refuses an empty hand, and
// jumping comes back.
TEST(StagePlaythrough, TheTrolleyWantsBothBatteriesAndTheRideTakesTheJumpUntilTheStation) {
    const std::string whole = ShippedScript("stage1.txt");
    const size_t slot = whole.find("# The slot on the cab ahead");
    const size_t wheels = whole.find("# The first wheel of the ring");
    const size_t station = whole.find("# The station: the trolley halts");
    ASSERT_NE(slot, std::string::npos);
    ASSERT_NE(wheels, std::string::npos);
    ASSERT_NE(station, std::string::npos);
    const std::string script = whole.substr(0, slot) +
                               "look -300 0 0.5s\nwait active BtnUse 2s\ntap BtnUse\nwait 3s\n"
                               "assert near Map1/Stage1/Trolley/Rear 106 0.25 -10 0.05\n"
                               "wait active BtnUse 2s\ntap BtnUse\nwait 0.6s\npress Space\nwait 1s\n" +
                               whole.substr(wheels, station - wheels) +
                               "wait near Map1/Stage1/Trolley/Rear 106 0.25 0.99 0.1 10s\nwait 2s\n"
                               "wait active BtnUse 2s\ntap BtnUse\nwait 0.6s\npress Space\nwait 1.5s\n";
    const GameRun run = RunStageScript("stage1-slot-jump", 1, script);
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
    const std::vector<std::string> trail = Trail(run);
    const auto start = std::find(trail.begin(), trail.end(), "sound: TrainStart");
    const auto jester = std::find(trail.begin(), trail.end(), "sound: JumpScareJester");
    ASSERT_NE(start, trail.end());
    EXPECT_EQ(std::count(start, jester, std::string("sound: Jump")), 0) << "no jump on the ride";
    EXPECT_TRUE(InOrder(std::vector<std::string>(jester, trail.end()), {"sound: NotOpenDoorKey", "sound: Jump"}));
}

// Flying the drone as the trolley hits the buffers: the switch to stage 2 takes
// the drone away with its button, so the view comes back to the player, who
// walks on from the load point facing back the way the trolley came.
TEST(StagePlaythrough, ACrashWhileFlyingTheDroneGoesOnInStageTwoOnFoot) {
    const GameRun run = RunStageCut("stage1-crash-flying", 1, "# The buffers: the trolley crashes",
                                    "tap BtnChangeCamDrone\nwait 1s\nassert active DroneControl\n"
                                    "wait near Player 200 0 40 0.5 20s\nwait 1s\n"
                                    "assert inactive DroneControl\nassert inactive BtnChangeCamDrone\n"
                                    "joystick up 0.5s\nwait 0.3s\nassert near Player 200 0 37.6 0.4\n");
    EXPECT_EQ(run.exitCode, 0) << Tail(run);
}
