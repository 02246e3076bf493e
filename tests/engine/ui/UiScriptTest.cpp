/*
 * Runs text input scripts against a small live UI and checks what the controls received.
 * InputScript::Parse turns the text into commands, UiScriptTargets finds the elements they name,
 * and the ScriptPlayer feeds the world as one more InputSystem source while frames are stepped.
 * The play button counts its clicks and hides its own screen, so a later command in the same
 * script meets a changed UI. Each player is a local of its test, so it is unregistered before it
 * goes out of scope.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/FixedTouchField.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/UiScriptTargets.h"

namespace eng::testing_ui {
namespace {

class UiScriptTest : public UiFixture {
protected:
    UiScriptTest() : targets(world) {
        GameObject* home = Rect("Home", canvas, {0, 0}, {800, 600})->gameObject();
        Image* play = Box("BtnPlay", home, {300, 200}, {200, 100});
        play->gameObject()->AddComponent<Button>()->AddListener([this, home] {
            ++plays;
            home->SetActive(false);
        });
        // A second, hidden button of the same name elsewhere.
        GameObject* popup = Rect("Popup", canvas, {0, 0}, {100, 100})->gameObject();
        Box("BtnPlay", popup, {0, 0}, {100, 100});
        popup->SetActive(false);

        Image* area = Box("Joystick", canvas, {0, 0}, {300, 300});
        RectTransform* bg = Rect("StickBg", area->gameObject(), {0, 0}, {120, 120});
        bg->SetPivot({0.5f, 0.5f});
        stick = area->gameObject()->AddComponent<FloatingJoystick>();
        stick->background = Ref<RectTransform>(bg);
        pad = Box("LookPad", canvas, {500, 0}, {300, 300})->gameObject()->AddComponent<FixedTouchField>();
    }

    // Plays the script to its end (or `limit` frames).
    void Play(ScriptPlayer& player, int limit = 600) {
        world.System<InputSystem>().AddSource(&player);
        // The limit keeps a script that never finishes from hanging the test.
        for (int i = 0; i < limit && !player.finished(); ++i) Frames(1);
        // Two more frames let the last command's input take effect before the test looks at the
        // result.
        Frames(2);
        world.System<InputSystem>().RemoveSource(&player);
    }

    UiScriptTargets targets;
    FloatingJoystick* stick = nullptr;
    FixedTouchField* pad = nullptr;
    int plays = 0;
};

TEST_F(UiScriptTest, TapsFindElementsByNameOrPathAndAssertionsCheckActivation) {
    EXPECT_EQ(targets.FindObject("Canvas/Popup/BtnPlay")->transform()->parent()->gameObject()->name, "Popup");
    // Two buttons share this bare name; the lookup must pick the active one, while the full path
    // above reaches the hidden one.
    EXPECT_TRUE(targets.FindObject("BtnPlay")->activeInHierarchy());
    ScriptTargets::Element e = targets.FindElement("BtnPlay");
    // The button's lower-left corner is (300, 200) and its size 200x100, so its centre is 300 +
    // 100, 200 + 50.
    EXPECT_EQ(e.centre, Vector2(400, 250));

    ScriptPlayer player(InputScript::Parse("assert active Home\ntap BtnPlay\nwait 1f\nassert inactive Home\n"
                                           "assert inactive Canvas/Popup/BtnPlay\n",
                                           "home.txt"),
                        targets);
    Play(player);
    EXPECT_FALSE(player.failed()) << player.error();
    EXPECT_EQ(plays, 1);
}

TEST_F(UiScriptTest, TappingWhatIsGoneStopsWithTheLine) {
    ScriptPlayer player(InputScript::Parse("tap BtnPlay\nwait 2f\ntap Canvas/Home/BtnPlay\n", "home.txt"), targets);
    Play(player);
    // The first tap hid Home, so the third line finds its button by path but may not tap it. The
    // error carries the script's name and the line number counted from 1.
    EXPECT_EQ(player.error(), "home.txt:3: 'Canvas/Home/BtnPlay' is not active");
    EXPECT_EQ(plays, 1);
}

TEST_F(UiScriptTest, StickAndLookPadCommandsDriveTheControls) {
    // The trailing & lets the look command run while the stick is still held. The frames are
    // stepped here and not through Play, because both controls are sampled after each one.
    ScriptPlayer player(InputScript::Parse("joystick up 5f &\nlook 60 0 3f\n"), targets);
    world.System<InputSystem>().AddSource(&player);
    std::vector<float> vertical;
    float lookedX = 0;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        vertical.push_back(stick->Vertical());
        lookedX += pad->TouchDist.x;
    }
    world.System<InputSystem>().RemoveSource(&player);
    EXPECT_FALSE(player.failed()) << player.error();
    EXPECT_EQ(vertical, (std::vector<float>{0, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(lookedX, 60.0f);
}

}  // namespace
}  // namespace eng::testing_ui
