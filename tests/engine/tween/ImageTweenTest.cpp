/*
 * Runs tweens on an image's fill amount, colour and alpha in a real world, stepped in
 * quarter-second frames. Tweens are started by direct calls or by a TweenAnimation component on
 * the same object. Expected values follow from the frames stepped so far.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/ImageTweens.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

using namespace eng;

namespace {
// Members initialise in declaration order, so the world must come before the object, and the
// object before its image.
class ImageTweens : public testing::Test {
protected:
    World world;
    GameObject* go = world.CreateGameObject("Bar");
    Image* image = go->AddComponent<Image>();
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.25f);
    }
};
}  // namespace

TEST_F(ImageTweens, FillColourAndFadeMoveTheImage) {
    image->SetFillAmount(0.0f);
    int done = 0;
    DOFillAmount(image, 1.0f, 3.0f).SetEase(Ease::InOutSine).OnComplete([&] { ++done; });
    DOColor(image, Color(0, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(image->fillAmount, Evaluate(Ease::InOutSine, 0.5f / 3.0f), 1e-4f);
    // Six frames make 1.5 s of the 3 s fill, while the 1 s colour tween has already ended.
    Frames(4);
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4f);  // in-out-sine is half way at half time
    Frames(6);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);
    EXPECT_EQ(done, 1);

    DOFade(image, 0.0f, 0.5f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color.r, 0.0f, 1e-4f);  // fading leaves the colour alone
}

TEST_F(ImageTweens, ATweenStopsWhenItsImageIsRemoved) {
    int done = 0;
    DOFade(image, 0.0f, 1.0f).OnComplete([&] { ++done; });
    Frames(1);
    world.Destroy(image);
    // Together the six frames exceed the 1 s fade, so a surviving tween would have completed and
    // raised done.
    Frames(5);
    EXPECT_EQ(done, 0);
}

TEST_F(ImageTweens, ContentAnimationsColourTheImageOnTheirObject) {
    auto* a = go->AddComponent<TweenAnimation>();
    a->animationType = TweenAnimationType::Fade;
    a->endValueFloat = 0.0f;
    a->duration = 1.0f;
    a->easeType = Ease::Linear;
    Frames(2);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
}
