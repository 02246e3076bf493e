#include <gtest/gtest.h>

#include "UiFixture.h"

namespace eng::testing_ui {
namespace {

void ExpectCorners(RectTransform* rt, Vector2 lo, Vector2 hi) {
    Vector3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, lo.x, 1e-3f);
    EXPECT_NEAR(c[0].y, lo.y, 1e-3f);
    EXPECT_NEAR(c[2].x, hi.x, 1e-3f);
    EXPECT_NEAR(c[2].y, hi.y, 1e-3f);
}

using UiLayout = UiFixture;

TEST_F(UiLayout, AnchorsPivotAndPositionPlaceElementsInScreenPixels) {
    auto* canvasRect = canvas->GetComponent<RectTransform>();
    ExpectCorners(canvasRect, {0, 0}, {800, 600});

    // Stretched over the whole screen with a 20 px margin.
    GameObject* panelGo = world.CreateGameObject("Panel", canvas->transform());
    auto* panel = panelGo->AddComponent<RectTransform>();
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({-40, -40});
    ExpectCorners(panel, {20, 20}, {780, 580});

    // Pinned to the panel's upper-right corner.
    GameObject* badgeGo = world.CreateGameObject("Badge", panelGo->transform());
    auto* badge = badgeGo->AddComponent<RectTransform>();
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({100, 50});
    badge->SetAnchoredPosition({-10, -20});
    ExpectCorners(badge, {670, 510}, {770, 560});
    EXPECT_EQ(badge->anchoredPosition(), Vector2(-10, -20));
    // The engine's world position of a UI object is its pivot in pixels.
    EXPECT_NEAR(badgeGo->transform()->position().x, 770, 1e-3f);
    EXPECT_NEAR(badgeGo->transform()->position().y, 560, 1e-3f);

    // Scale and rotation go through the Transform (what tweens animate), about the pivot.
    badgeGo->transform()->SetLocalScale({2, 2, 1});
    ExpectCorners(badge, {570, 460}, {770, 560});
    badgeGo->transform()->SetLocalScale({1, 1, 1});

    // A local-position move is an anchoredPosition move.
    Vector3 lp = badgeGo->transform()->localPosition();
    badgeGo->transform()->SetLocalPosition({lp.x - 5, lp.y, lp.z});
    EXPECT_NEAR(badge->anchoredPosition().x, -15, 1e-4f);
}

TEST_F(UiLayout, ScreenResizeAndAnchorChangesKeepAnchoredPositions) {
    RectTransform* corner = Rect("Corner", canvas, {0, 0}, {10, 10});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    ExpectCorners(corner, {780, 580}, {790, 590});

    world.System<UiSystem>().SetScreenSize({1000, 500});
    ExpectCorners(corner, {980, 480}, {990, 490});
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));

    corner->SetAnchorMin({0, 0});
    corner->SetAnchorMax({0, 0});
    ExpectCorners(corner, {-20, -20}, {-10, -10});
}

TEST_F(UiLayout, NativeSizeTakesTheSpritePixelSize) {
    Image* img = Box("Icon", canvas, {100, 100}, {10, 10});
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "key";
    sprite->size = {64, 32};
    img->sprite = sprite;
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->size(), Vector2(64, 32));

    // A stretched element loses its stretch, as natural size means a fixed size.
    RectTransform* bar = img->rectTransform();
    bar->SetAnchorMax({1, 0});
    img->SetNativeSize();
    EXPECT_EQ(bar->anchorMax(), bar->anchorMin());
    EXPECT_EQ(bar->size(), Vector2(64, 32));
}

}  // namespace
}  // namespace eng::testing_ui
