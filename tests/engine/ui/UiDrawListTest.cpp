/*
 * Checks the flat list that BuildUiDrawList makes from the canvas hierarchy. One scene mixes
 * nested groups, a partly filled image, text, a rotated image and two elements that should not be
 * drawn. The items are then read by index, so their order is tested along with their resolved
 * colours, sizes and corners.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace eng::testing_ui {
namespace {

using UiDrawListTest = UiFixture;

TEST_F(UiDrawListTest, ItemsComeInDrawOrderWithGroupAlphaFillAndRotation) {
    GameObject* popupCanvas = MakeCanvas("Popups", 2);
    Box("PopupBack", popupCanvas, {0, 0}, {10, 10});

    Image* panel = Box("Panel", canvas, {100, 100}, {200, 100});
    panel->color = Color{1, 0, 0, 0.8f};
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Image* bar = Box("Bar", panel->gameObject(), {0, 0}, {200, 20});
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 1.4f;  // a tween overshoot
    auto* inner = bar->gameObject()->AddComponent<CanvasGroup>();
    // Nested groups multiply: the bar gets 0.5 * 0.5 = 0.25, while the label, outside this inner
    // group, keeps 0.5.
    inner->alpha = 0.5f;
    RectTransform* labelRect = Rect("Label", panel->gameObject(), {0, 50}, {200, 50});
    auto* label = labelRect->gameObject()->AddComponent<Text>();
    label->text = "00:05";
    label->fontSize = 30;
    label->alignment = TextAnchor::MiddleCenter;
    Box("Invisible", canvas, {0, 0}, {10, 10})->color.a = 0;
    Image* empty = Box("Empty", canvas, {0, 0}, {10, 10});
    empty->type = ImageType::Filled;
    // A filled image with nothing to fill yields no item, like the fully transparent box above, so
    // seven elements give five items.
    empty->fillAmount = 0;
    RectTransform* wheel = Rect("Wheel", canvas, {400, 300}, {100, 50});
    wheel->SetPivot({0.5f, 0.5f});
    wheel->gameObject()->AddComponent<Image>();
    wheel->gameObject()->transform()->SetLocalEulerAngles({0, 0, 90});

    std::vector<UiDrawItem> items = BuildUiDrawList(world);
    ASSERT_EQ(items.size(), 5u);
    // The panel's own 0.8 times its group's 0.5.
    EXPECT_EQ(items[0].color, (Color{1, 0, 0, 0.4f}));
    EXPECT_EQ(items[0].centre, Vector2(200, 150));
    EXPECT_EQ(items[0].size, Vector2(200, 100));

    EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
    EXPECT_EQ(items[1].imageType, ImageType::Filled);
    EXPECT_EQ(items[1].fillMethod, FillMethod::Horizontal);
    // The overshoot of 1.4 is clamped in the item.
    EXPECT_FLOAT_EQ(items[1].fillAmount, 1.0f);

    EXPECT_EQ(items[2].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(items[2].text, "00:05");
    EXPECT_EQ(items[2].fontSize, 30);
    EXPECT_EQ(items[2].alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(items[2].color.a, 0.5f);

    EXPECT_NEAR(items[3].rotation, 90.0f, 1e-3f);
    EXPECT_NEAR(items[3].centre.x, 400, 1e-3f);
    EXPECT_NEAR(items[3].centre.y, 300, 1e-3f);
    // The size stays as it was before rotation; the turn shows in rotation and corners.
    EXPECT_NEAR(items[3].size.x, 100, 1e-3f);
    // From the centre the corner is at (-50, -25); a 90 degree turn takes it to (25, -50), hence
    // (425, 250).
    EXPECT_NEAR(items[3].corners[0].x, 425, 1e-3f);  // lower-left corner turned to the lower right
    EXPECT_NEAR(items[3].corners[0].y, 250, 1e-3f);

    EXPECT_EQ(items[4].kind, UiDrawItem::Kind::Image);  // the higher canvas last
    EXPECT_EQ(items[4].size, Vector2(10, 10));

    // Hidden or disabled canvases draw nothing.
    popupCanvas->SetActive(false);
    // One canvas is hidden through its object, the other through its component, so both ways are
    // covered.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(BuildUiDrawList(world).empty());
}

}  // namespace
}  // namespace eng::testing_ui
