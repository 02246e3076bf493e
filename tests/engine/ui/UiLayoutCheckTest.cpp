// The canvas scale that follows the screen, the row that shrinks to fit, and
// the layout check's rules on a small screen of known pieces.
#include <gtest/gtest.h>

#include <algorithm>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ShrinkToFit.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutCheck.h"

namespace eng::testing_ui {
namespace {

using UiLayoutCheck = UiFixture;

// Every letter half as wide as the text is high, lines 1.2 times as high.
UiTextExtent MonoMeasure(const std::string& text, float size, float maxWidth) {
    const float letter = size * 0.5f;
    float widestWord = 0, word = 0;
    for (char c : text) {
        word = c == ' ' ? 0 : word + letter;
        widestWord = std::max(widestWord, word);
    }
    const float full = letter * float(text.size());
    const int lines = maxWidth > 0 ? std::max(1, int((full + maxWidth - 1) / maxWidth)) : 1;
    return {std::min(full, maxWidth), size * 1.2f * float(lines), widestWord};
}

bool Mentions(const UiLayoutReport& r, const std::string& a, const std::string& what) {
    return std::any_of(r.faults.begin(), r.faults.end(), [&](const std::string& f) {
        return f.find(a) != std::string::npos && f.find(what) != std::string::npos;
    });
}

TEST(CanvasScale, FollowsTheScreenByWidthHeightOrTheirBlend) {
    Canvas c;
    c.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    c.referenceResolution = {1280, 720};
    struct Case {
        Vector2 screen;
        float match, scale;
    } cases[] = {
        {{1280, 720}, 0.5f, 1.0f},    {{2560, 1440}, 0.5f, 2.0f},   {{1920, 1080}, 0.0f, 1.5f},
        {{720, 1280}, 0.0f, 0.5625f}, {{720, 1280}, 1.0f, 1.7778f}, {{720, 1280}, 0.5f, 1.0f},
    };
    for (const Case& k : cases) {
        c.matchWidthOrHeight = k.match;
        EXPECT_NEAR(c.ScaleFor(k.screen), k.scale, 1e-3f) << k.screen.x << "x" << k.screen.y << " match " << k.match;
    }
    c.scaleMode = CanvasScaleMode::ConstantPixelSize;
    c.scaleFactor = 1.25f;
    EXPECT_FLOAT_EQ(c.ScaleFor({2560, 1440}), 1.25f);
}

TEST_F(UiLayoutCheck, ScaledCanvasKeepsTheLayoutAndScalesItsText) {
    Canvas* c = canvas->GetComponent<Canvas>();
    c->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    c->referenceResolution = {800, 600};
    world.System<UiSystem>().SetScreenSize({1600, 1200});
    Text* label = Rect("Label", canvas, {700, 500}, {100, 100})->gameObject()->AddComponent<Text>();
    label->text = "A";
    label->fontSize = 20;
    std::vector<UiDrawItem> items = BuildUiDrawList(world);
    ASSERT_EQ(items.size(), 1u);
    // The upper-right corner of the reference layout is the upper-right corner of the big screen.
    EXPECT_NEAR(items[0].corners[2].x, 1600, 1e-3f);
    EXPECT_NEAR(items[0].corners[2].y, 1200, 1e-3f);
    EXPECT_FLOAT_EQ(items[0].fontSize, 40);
}

TEST_F(UiLayoutCheck, ShrinkToFitScalesDownOnlyToItsParentsRoom) {
    RectTransform* row = Rect("Row", canvas, {0, 0}, {1000, 100});
    auto* fit = row->gameObject()->AddComponent<ShrinkToFit>();
    fit->margin = 50;
    fit->Fit();
    EXPECT_NEAR(row->transform()->localScale().x, 0.7f, 1e-4f);  // (800 - 100) / 1000
    row->SetSizeDelta({300, 100});
    fit->Fit();
    EXPECT_FLOAT_EQ(row->transform()->localScale().x, 1.0f);
}

TEST_F(UiLayoutCheck, SafeAreaMovesStretchedGroupsAndPinnedPanelsClearOfTheNotch) {
    UiSystem& ui = world.System<UiSystem>();
    ui.SetSafeInsets({40, 20, 0, 60});  // left, bottom, right, top
    RectTransform* group = Rect("Group", canvas, {0, 0}, {0, 0});
    group->SetAnchorMax({1, 1});
    group->SetSizeDelta({0, 0});
    group->gameObject()->AddComponent<SafeArea>();
    Vector3 c[4];
    group->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, 40, 1e-3f);
    EXPECT_NEAR(c[0].y, 20, 1e-3f);
    EXPECT_NEAR(c[2].x, 800, 1e-3f);
    EXPECT_NEAR(c[2].y, 540, 1e-3f);

    // Pinned 10 px below the top-left corner: below the notch instead.
    RectTransform* panel = Rect("Panel", canvas, {0, 0}, {100, 50});
    panel->SetAnchorMin({0, 1});
    panel->SetAnchorMax({0, 1});
    panel->SetPivot({0, 1});
    panel->SetAnchoredPosition({10, -10});
    auto* safe = panel->gameObject()->AddComponent<SafeArea>();
    panel->GetWorldCorners(c);
    EXPECT_NEAR(c[1].x, 50, 1e-3f);
    EXPECT_NEAR(c[1].y, 530, 1e-3f);

    // The phone turns: the notch moves to the side, the panel follows.
    ui.SetSafeInsets({0, 0, 0, 0});
    safe->Fit();
    panel->GetWorldCorners(c);
    EXPECT_NEAR(c[1].x, 10, 1e-3f);
    EXPECT_NEAR(c[1].y, 590, 1e-3f);
}

TEST_F(UiLayoutCheck, FlagsCutTextsClippedElementsCollisionsAndSmallButtons) {
    // Faults: a label too long for its box, a card half off the screen, two
    // panels running into each other, a button too small to hit.
    Text* cramped = Rect("Cramped", canvas, {10, 500}, {100, 30})->gameObject()->AddComponent<Text>();
    cramped->text = "A LONG MISSION LINE";
    cramped->fontSize = 20;
    Box("Card", canvas, {700, 100}, {200, 100});
    Box("Left", canvas, {100, 100}, {200, 100});
    Box("Right", canvas, {250, 150}, {200, 100});
    Box("Tiny", canvas, {600, 300}, {20, 20})->gameObject()->AddComponent<Button>();

    UiLayoutReport r = CheckUiLayout(world, MonoMeasure);
    EXPECT_TRUE(Mentions(r, "Cramped", "needs")) << ::testing::PrintToString(r.faults);
    EXPECT_TRUE(Mentions(r, "Card", "cut off"));
    EXPECT_TRUE(Mentions(r, "Left", "overlaps Canvas/Right"));
    EXPECT_TRUE(Mentions(r, "Tiny", "touch target"));
    EXPECT_EQ(r.faults.size(), 4u) << ::testing::PrintToString(r.faults);

    // Under a notch a picture may stay; a button may not.
    world.System<UiSystem>().SetSafeInsets({0, 0, 0, 320});
    r = CheckUiLayout(world, MonoMeasure);
    EXPECT_TRUE(Mentions(r, "Tiny", "outside the safe area"));
    EXPECT_FALSE(Mentions(r, "Right", "safe area"));
}

TEST_F(UiLayoutCheck, IntendedOverlapsPass) {
    // A button with its icon and label inside it.
    Image* button = Box("Button", canvas, {100, 100}, {200, 80});
    button->gameObject()->AddComponent<Button>();
    Box("Icon", button->gameObject(), {10, 10}, {60, 60});
    Text* label = Rect("Label", button->gameObject(), {80, 10}, {110, 60})->gameObject()->AddComponent<Text>();
    label->text = "PLAY";
    label->fontSize = 20;
    // Rays marked as layered behind a star.
    RectTransform* rays = Box("Rays", canvas, {400, 300}, {300, 200})->rectTransform();
    rays->layered = true;
    Box("Star", canvas, {500, 350}, {100, 100});
    // A text's box may reach past a neighbour as long as its letters do not.
    Text* wide = Rect("Wide", canvas, {100, 450}, {400, 40})->gameObject()->AddComponent<Text>();
    wide->text = "HI";
    wide->fontSize = 20;
    wide->alignment = TextAnchor::MiddleLeft;
    Box("Beside", canvas, {300, 445}, {60, 50});
    EXPECT_TRUE(CheckUiLayout(world, MonoMeasure).faults.empty())
        << ::testing::PrintToString(CheckUiLayout(world, MonoMeasure).faults);

    // A popup's dim covers the screen: what lies under it is not compared with its box.
    GameObject* popup = Rect("Popup", canvas, {0, 0}, {800, 600})->gameObject();
    Box("Dim", popup, {0, 0}, {800, 600})->color = Color{0, 0, 0, 0.6f};
    Box("PopupBox", popup, {200, 100}, {400, 400});
    EXPECT_TRUE(CheckUiLayout(world, MonoMeasure).faults.empty())
        << ::testing::PrintToString(CheckUiLayout(world, MonoMeasure).faults);
}

}  // namespace
}  // namespace eng::testing_ui
