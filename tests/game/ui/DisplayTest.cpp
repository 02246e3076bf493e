/*
 * Steps small display components through simulated frames and compares what they put on screen
 * with worked values: typed text, a reward bar's highlights, a scrolling texture and an intro
 * fade. Each test builds its own World and wires the component by hand. Where a component reads
 * its fields on activation, the object is kept inactive until they are filled in. Time comes from
 * the step length passed per frame, so the expected values follow from frame counts.
 */
#include <gtest/gtest.h>

#include "ScreenRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimRewards.h"
#include "game/ui/IntroUI.h"
#include "game/ui/ScrollTexture.h"
#include "game/ui/TypewritterEffectNew.h"
#include "game/ui/UIManager.h"
#include "game/ui/WinUI.h"

using namespace game;
using namespace screens_test;

TEST(Typewriter, RevealsCharactersByAccumulatedTime) {
    struct Case {
        float interval;
        float dt;
        std::vector<std::string> shownPerFrame;
    };
    // One entry in shownPerFrame per step. In the second row 0.25 s at 0.1 s per character gives
    // two characters and leaves 0.05 s; the next step makes that 0.30 s, enough for the last two.
    // In the third row a character is due every second step, so the text grows on steps two and
    // four.
    const Case cases[] = {
        {0.0f, 0.016f, {"Run!", "Run!"}},       // no interval: all at once
        {0.1f, 0.25f, {"Ru", "Run!", "Run!"}},  // several characters in one frame
        {0.5f, 0.25f, {"", "R", "R", "Ru"}},    // carries the remainder over
    };
    for (const Case& c : cases) {
        World w;
        w.MakeCurrent();
        GameObject* go = w.CreateGameObject("Line");
        go->SetActive(false);
        auto* label = go->AddComponent<Text>();
        auto* tw = go->AddComponent<TypewritterEffectNew>();
        tw->m_text = "Run!";
        tw->m_characterInterval = c.interval;
        // Leftover text from an earlier showing. The third row expects an empty label after its
        // first step, so this must be gone by then.
        tw->m_partialText = "stale";
        go->SetActive(true);
        for (size_t f = 0; f < c.shownPerFrame.size(); ++f) {
            w.Step(c.dt);
            EXPECT_EQ(label->text, c.shownPerFrame[f]) << "interval " << c.interval << " frame " << f;
        }
    }
}

TEST(MultiplierBar, SegmentEventsLightTheirHighlightAndSetTheMultiplier) {
    World w;
    auto* ui = w.CreateGameObject("UI")->AddComponent<UIManager>();
    auto* win = Inactive<WinUI>(w, "Win");
    // The bar is handed no win screen of its own; its highlights are reached through the manager's
    // winUI.
    ui->winUI = win;
    for (int i = 0; i < 7; ++i) win->rewardsPre.push_back(Child(w, "Glow" + std::to_string(i), win->transform()));
    auto* bar = w.CreateGameObject("Bar")->AddComponent<AnimRewards>();

    struct Case {
        float limit;
        int highlight;
        int received;
    };
    // The sign separates the two halves of the bar: -2 lights highlight 0 and 2 lights highlight
    // 6, yet both give a multiplier of 2. The inner loop checks all seven highlights, so one left
    // on from the previous case fails.
    for (Case c : {Case{-2, 0, 2}, Case{-3, 1, 3}, Case{-4, 2, 4}, Case{-5, 3, 5}, Case{4, 4, 4}, Case{3, 5, 3},
                   Case{2, 6, 2}}) {
        bar->Rewards(c.limit);
        EXPECT_EQ(bar->rewardReceived, c.received) << c.limit;
        EXPECT_FLOAT_EQ(bar->rewardLimit, c.limit);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(win->rewardsPre[static_cast<size_t>(i)]->activeSelf(), i == c.highlight)
                << "limit " << c.limit << " highlight " << i;
    }

    // Not a segment value: the last highlight and multiplier stay.
    bar->Rewards(5.0f);
    // Both values are left from the last case of the loop, limit 2 with highlight 6.
    EXPECT_EQ(bar->rewardReceived, 2);
    EXPECT_TRUE(win->rewardsPre[6]->activeSelf());

    // A negative multiplier loses its sign when the reward is chosen: -4 becomes 4.
    bar->rewardReceived = -4;
    bar->ChooseRewards();
    EXPECT_EQ(bar->rewardReceived, 4);
}

TEST(ScrollTexture, OffsetFollowsRealTimeEvenWhilePaused) {
    World w;
    w.MakeCurrent();
    GameObject* go = w.CreateGameObject("Fog");
    go->SetActive(false);
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>();
    renderer->sharedMaterials = {shared};
    auto* scroll = go->AddComponent<ScrollTexture>();
    scroll->scrollSpeedX = 0.5f;
    scroll->scrollSpeedY = -0.25f;
    go->SetActive(true);
    // Scaled time now stands still, so an offset driven by it would stay at zero.
    Time::SetTimeScale(0.0f);
    Frames(w, 30, 0.1f);
    const float t = Time::realtimeSinceStartup();
    // Thirty steps of 0.1 s make about 3 s. Without this bound a stopped clock would let the
    // offset checks pass at zero.
    ASSERT_GT(t, 2.5f);
    // The offset is read from the renderer's own material, while the shared one must keep its
    // zero. It is not wrapped into 0 to 1: at 3 s it would be 1.5 and -0.75.
    const Vector2 offset = renderer->material()->mainTextureOffset;
    EXPECT_NEAR(offset.x, 0.5f * t, 1e-3f);
    EXPECT_NEAR(offset.y, -0.25f * t, 1e-3f);
    EXPECT_EQ(shared->mainTextureOffset.x, 0.0f) << "other renderers sharing the material stay still";
}

TEST(IntroFade, DarkensThenClearsAndHidesItself) {
    World w;
    w.MakeCurrent();
    auto* intro = Inactive<IntroUI>(w, "Intro");
    GameObject* fadeObject = Child(w, "Fade", intro->transform(), false);
    auto* fade = fadeObject->AddComponent<Image>();
    fade->color = Color{0, 0, 0, 0};
    intro->bgWhiteToBlack = fadeObject;
    intro->Show(true);

    intro->BGWhiteToBlack();
    EXPECT_TRUE(fadeObject->activeSelf());
    Frames(w, 60);  // 1 s of 1.5
    // Loose bounds: the fade must be well under way but not finished, whatever its exact curve.
    EXPECT_GT(fade->color.a, 0.3f);
    EXPECT_LT(fade->color.a, 1.0f);
    EXPECT_TRUE(fadeObject->activeSelf());
    // A hundred frames in total, about 1.67 s, which is past the 1.5 s end.
    Frames(w, 40);
    EXPECT_FALSE(fadeObject->activeSelf());
    EXPECT_EQ(fade->color.a, 0.0f) << "the next opening must start clear";
}
