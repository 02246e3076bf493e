#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenVisualManager.h"

using namespace eng;

namespace {

// A throw-away content folder holding one template.
class AnimationContent : public testing::Test {
protected:
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("tween-anim-" + std::to_string(::getpid()));
    World world;

    void SetUp() override {
        world.MakeCurrent();
        std::filesystem::create_directories(root / "templates");
        std::filesystem::create_directories(root / "scenes");
        AssetDatabase::Get().SetRoot(root.string());
        Log::Clear();
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // A cube with a looping 1 s linear local move to x = 4 and its visual manager.
    GameObject* Make(const std::string& extra = "", const std::string& onEnable = "Play") {
        std::ofstream(root / "templates" / "Lift.json") << R"({"name": "Lift", "components": [
            {"type": "TweenAnimation", "animationType": "LocalMove", "endValueV3": [4, 0, 0],
             "duration": 1, "easeType": "Linear", "loops": -1, "loopType": "Yoyo")" +
                                                               extra + R"(},
            {"type": "TweenVisualManager", "onEnableBehaviour": ")" +
                                                               onEnable + R"(", "onDisableBehaviour": "Pause"}]})";
        AssetDatabase::Get().ClearCache();
        GameObject* go = Instantiate(AssetDatabase::Get().Load<Template>("Lift"));
        for (const auto& l : Log::Lines()) ADD_FAILURE() << l.text;
        return go;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.25f);
    }
    static void SetPair(GameObject* go, bool on) {
        go->GetComponent<TweenVisualManager>()->SetEnabled(on);
        go->GetComponent<TweenAnimation>()->SetEnabled(on);
    }
    static float X(GameObject* go) { return go->transform()->localPosition().x; }
};

}  // namespace

TEST_F(AnimationContent, PlaysFromItsFirstFrameAndPausesWhileDisabled) {
    GameObject* lift = Make();
    ASSERT_NE(lift, nullptr);
    Frames(2);
    EXPECT_NEAR(X(lift), 2.0f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(X(lift), 3.0f, 1e-4f);  // on its way back (yoyo)
    SetPair(lift, false);
    Frames(4);
    EXPECT_NEAR(X(lift), 3.0f, 1e-4f);
    SetPair(lift, true);  // play: carries on from where it stopped
    Frames(1);
    EXPECT_NEAR(X(lift), 2.0f, 1e-4f);
    // Deactivating the object pauses it too.
    lift->SetActive(false);
    Frames(2);
    EXPECT_NEAR(X(lift), 2.0f, 1e-4f);
}

TEST_F(AnimationContent, ARestartingManagerStartsAgainFromTheStartValue) {
    GameObject* lift = Make(R"(, "loops": 1, "loopType": "Restart")", "Restart");
    Frames(3);
    EXPECT_NEAR(X(lift), 3.0f, 1e-4f);
    SetPair(lift, false);
    Frames(1);
    SetPair(lift, true);
    EXPECT_NEAR(X(lift), 0.0f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(X(lift), 1.0f, 1e-4f);
    // Restarting after it finished (and killed itself) makes it again from where it is.
    Frames(4);
    EXPECT_NEAR(X(lift), 4.0f, 1e-4f);
    SetPair(lift, false);
    SetPair(lift, true);
    Frames(4);
    EXPECT_NEAR(X(lift), 4.0f, 1e-4f);
    EXPECT_FALSE(lift->GetComponent<TweenAnimation>()->tween().IsActive());
}

TEST_F(AnimationContent, APairDisabledBeforeItsFirstFrameWaitsUntilEnabled) {
    GameObject* drone = Make();
    SetPair(drone, false);  // straight after creation, as a new game's spawn does
    Frames(4);
    EXPECT_EQ(X(drone), 0.0f);
    // The manager first, as the drone switch does, then the animation.
    SetPair(drone, true);
    Frames(3);
    EXPECT_NEAR(X(drone), 3.0f, 1e-4f);  // made and moving from its first frame
}

TEST_F(AnimationContent, RelativeRotationsSpinWholeTurnsBeyond360) {
    GameObject* wheel = Make();
    auto* a = wheel->GetComponent<TweenAnimation>();
    a->DOKill();
    a->animationType = TweenAnimationType::LocalRotate;
    a->endValueV3 = {0, 0, 360};
    a->isRelative = true;
    a->loopType = LoopType::Restart;
    a->DORestart();
    Frames(2);
    EXPECT_NEAR(Quaternion::Angle(wheel->transform()->localRotation(), Quaternion::Euler(0, 0, 180)), 0.0f, 0.1f);
    Frames(1);
    EXPECT_NEAR(Quaternion::Angle(wheel->transform()->localRotation(), Quaternion::Euler(0, 0, 270)), 0.0f, 0.1f);
}
