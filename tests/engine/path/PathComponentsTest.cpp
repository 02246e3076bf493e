/*
 * Drives path components through a stepped world and compares where the pawn ends up with
 * distances worked out by hand. The fixture tests share one L-shaped waypoint path and advance it
 * in fixed frames, so speed times frame count gives the expected position and the number of path
 * ends. The last two tests build their own worlds: one measures a curve made from child objects,
 * the other loads a follower and its tracks from a template written to disk. That template test
 * also swaps the shared asset root and puts it back when done.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/Asset.h"
#include "engine/core/World.h"
#include "engine/path/BezierPath.h"
#include "engine/path/PathFollower.h"
#include "engine/path/WaypointPath.h"

using namespace eng;

namespace {

// At the fixture's speed of 5 this is 0.5 m per frame, so 30 frames cover the 15 m path.
constexpr float kDt = 0.1f;

struct FollowerRide : ::testing::Test {
    World world;
    // Members initialise in declaration order, so world has to stay above pawn, and pawn above
    // follower.
    GameObject* pawn = world.CreateGameObject("Pawn");
    PathFollower* follower = pawn->AddComponent<PathFollower>();
    WaypointPath* slide = nullptr;
    std::string log;

    void SetUp() override {
        world.MakeCurrent();
        // An L: 10 m along +x, then 5 m along +z, as the path object's children.
        GameObject* p = world.CreateGameObject("Slide");
        slide = p->AddComponent<WaypointPath>();
        for (Vector3 at : {Vector3{0, 0, 0}, Vector3{10, 0, 0}, Vector3{10, 0, 5}}) {
            world.CreateGameObject("wp", p->transform())->transform()->SetPosition(at);
        }
        follower->SetPath(slide);
        follower->SetSpeed(5);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
};

}  // namespace

TEST_F(FollowerRide, FollowerMovesAtItsSpeedRoundTheCornersAndStopsAtTheEnd) {
    follower->orientToPath = true;
    follower->StartFollowing();
    Frames(4);  // 2 m
    EXPECT_NEAR(pawn->transform()->position().x, 2, 1e-3f);
    EXPECT_NEAR(pawn->transform()->eulerAngles().y, 90, 0.1f);
    Frames(17);  // 10.5 m: round the corner by 0.5 m without losing the leftover distance
    EXPECT_NEAR(pawn->transform()->position().x, 10, 1e-3f);
    EXPECT_NEAR(pawn->transform()->position().z, 0.5f, 1e-3f);
    EXPECT_NEAR(pawn->transform()->eulerAngles().y, 0, 0.1f);
    // These frames would bring the total to 20.5 m, past the 15 m path, so the pawn must be held
    // at the last waypoint.
    Frames(20);
    EXPECT_FALSE(follower->isMoving());
    EXPECT_NEAR(pawn->transform()->position().z, 5, 1e-3f);
}

TEST_F(FollowerRide, EndActionsAccumulateAndAllRunInOrderAtEveryEndButNotOnStop) {
    follower->AddEndAction([&] { log += "a"; });
    follower->StartFollowing();
    Frames(40);
    EXPECT_EQ(log, "a");

    // A second ride (back to the start first, then along) adds its own action:
    // both run, in order of addition.
    follower->AddEndAction([&] { log += "b"; });
    follower->StartFollowing();
    // The way back from (10, 0, 5) is 11.2 m and the path 15 m: 26.2 m takes 53 frames, so 60 are
    // enough for one more end.
    Frames(60);
    EXPECT_EQ(log, "aab");

    // Stopping half way runs nothing, and a stopped follower stays put.
    follower->StartFollowing();
    // Only 2.5 m, so the stop comes well before the path's end.
    Frames(5);
    follower->StopFollowing();
    const Vector3 stoppedAt = pawn->transform()->position();
    Frames(40);
    EXPECT_EQ(log, "aab");
    EXPECT_EQ(pawn->transform()->position(), stoppedAt);
}

TEST_F(FollowerRide, AnEndActionMayStartTheNextPathAndLoopsEndEveryLap) {
    GameObject* next = world.CreateGameObject("NextStage");
    auto* onward = next->AddComponent<WaypointPath>();
    onward->points = {{10, 0, 5}, {10, 0, 15}};
    int ends = 0;
    follower->AddEndAction([&] {
        // Only the first end switches paths; without this check the second end would start another
        // ride. The two rides take 15 m and 10 m, 50 frames together.
        if (++ends == 1) {
            follower->SetPath(onward);
            follower->StartFollowing();
        }
    });
    follower->StartFollowing();
    Frames(60);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(pawn->transform()->position().z, 15, 1e-3f);

    // A closed loop of 20 m at 5 m/s: the first end after 15 m (first point to
    // last), then one every lap.
    follower->SetPoints({{0, 0, 0}, {5, 0, 0}, {5, 0, 5}, {0, 0, 5}});
    follower->loop = true;
    // Travelling back from (10, 0, 15) first would add 18 m and push the ends beyond the distances
    // counted below.
    follower->moveToPathStart = false;
    // Starting from 10 keeps the action's first-end branch from matching again, so it now just
    // counts.
    ends = 10;
    follower->StartFollowing();
    Frames(121);  // 60.5 m: ends at 15, 35 and 55 m
    EXPECT_TRUE(follower->isMoving());
    EXPECT_EQ(ends, 13);
}

TEST(BezierPathComponent, PointAtHalfTheLengthFollowsChildControlPointsInWorldSpace) {
    World world;
    world.MakeCurrent();
    GameObject* track = world.CreateGameObject("Track");
    auto* bezier = track->AddComponent<BezierPath>();
    // A symmetric arch through three points: half way along is its top.
    for (Vector3 at : {Vector3{0, 0, 0}, Vector3{5, 0, 5}, Vector3{10, 0, 0}})
        world.CreateGameObject("cp", track->transform())->transform()->SetLocalPosition(at);
    const float len = bezier->length();
    // The two straight chords, 7.07 m each, are the least a curve through these points can
    // measure.
    EXPECT_GT(len, 2 * std::sqrt(50.0f));
    Vector3 top = bezier->GetPointAtDistance(len / 2);
    EXPECT_NEAR(top.x, 5, 1e-2f);
    EXPECT_NEAR(top.z, 5, 1e-2f);
    EXPECT_NEAR(bezier->GetRotationAtDistance(len / 2).eulerAngles().y, 90, 0.5f);
    EXPECT_EQ(bezier->GetPointAtDistance(len + 3), Vector3(10, 0, 0));

    // Moving the track moves the curve with it.
    track->transform()->SetPosition({0, 2, 100});
    // A pure translation leaves the length unchanged, so the earlier len still marks the top.
    top = bezier->GetPointAtDistance(len / 2);
    EXPECT_NEAR(top.z, 105, 1e-2f);
    EXPECT_NEAR(top.y, 2, 1e-4f);
}

TEST(PathContent, FollowerAndTracksComeFromTemplateFields) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const fs::path root = fs::temp_directory_path() / ("path-content-" + std::to_string(::getpid()));
    fs::create_directories(root / "templates");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the template is loaded.
    std::ofstream(root / "templates" / "Stage.json") << R"({
      "name": "Stage",
      "children": [
        {"name": "Slide", "id": "slide", "position": [0, 5, 0],
         "components": [ {"type": "WaypointPath", "points": [[0, 0, 0], [0, -5, 10]]} ]},
        {"name": "Pawn", "components": [
          {"type": "PathFollower", "path": "@slide", "speed": 4, "moveToPathStart": false, "playOnStart": true} ]},
        {"name": "Track", "components": [
          {"type": "BezierPath", "autoControlPoints": false,
           "points": [[0, 0, 0], [0, 0, 1], [0, 0, 2], [0, 0, 3]]} ]}
      ]
    })";
    AssetDatabase& db = AssetDatabase::Get();
    // The database outlives this test, so its root is kept for restoring afterwards.
    const std::string oldRoot = db.root();
    db.SetRoot(root.string());
    {
        World world;
        world.MakeCurrent();
        GameObject* stage = Instantiate(db.Load<Template>("Stage"));
        ASSERT_TRUE(stage);
        Transform* pawn = stage->transform()->Find("Pawn");
        for (int i = 0; i < 60; ++i) world.Step(0.05f);  // 3 s at 4 m/s covers the 11.2 m slide
        // Template points are relative to their object: Slide sits at y 5, so its last point (0,
        // -5, 10) lands at (0, 0, 10).
        EXPECT_EQ(pawn->position(), Vector3(0, 0, 10));
        auto* track = stage->transform()->Find("Track")->gameObject()->GetComponent<BezierPath>();
        ASSERT_TRUE(track);
        // The control points are evenly spaced on a straight line, so the curve is as long as its
        // 3 m chord.
        EXPECT_NEAR(track->length(), 3, 1e-3f);
    }
    db.SetRoot(oldRoot);
    fs::remove_all(root);
}
