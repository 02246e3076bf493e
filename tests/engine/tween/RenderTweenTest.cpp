/*
 * Checks colour tweens on renderers and lights, started by calls or by a TweenAnimation component.
 * Every renderer made here begins with the same shared material, so a tween that wrote to it would
 * tint the other boxes too. The tests therefore read both the tweened renderer's own material and
 * the shared one.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TweenAnimation.h"

using namespace eng;

namespace {
class RenderTweens : public testing::Test {
protected:
    World world;
    std::shared_ptr<Material> shared = std::make_shared<Material>();
    MeshRenderer* Box(const char* name) {
        auto* r = world.CreateGameObject(name)->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(shared);
        return r;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.25f);
    }
};
}  // namespace

TEST_F(RenderTweens, ARendererTweenTintsOnlyItsOwnMaterial) {
    MeshRenderer* key = Box("key");
    MeshRenderer* other = Box("other");
    DOColor(key, Color(1, 0, 0, 1), 1.0f).SetEase(Ease::Linear);
    Frames(2);
    // Half of the 1 s tween has run, taking green from 1 to 0.5.
    EXPECT_NEAR(key->material()->color.g, 0.5f, 1e-4f);
    EXPECT_EQ(other->sharedMaterial()->color, Color::white());
    EXPECT_EQ(shared->color, Color::white());
    DOFade(key, 0.0f, 0.5f).SetEase(Ease::Linear);
    // The colour tween's last two frames overlap the fade. Its target alpha is 1, so the zero
    // alpha below shows that the fade's write is the one that lasts.
    Frames(2);
    EXPECT_NEAR(key->material()->color.a, 0.0f, 1e-4f);
    EXPECT_NEAR(key->material()->color.g, 0.0f, 1e-4f);
}

TEST_F(RenderTweens, LightsAndContentAnimationsChangeColour) {
    GameObject* lamp = world.CreateGameObject("lamp");
    auto* light = lamp->AddComponent<Light>();
    DOColor(light, Color::black(), 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(light->color.r, 0.5f, 1e-4f);

    MeshRenderer* door = Box("door");
    auto* a = door->gameObject()->AddComponent<TweenAnimation>();
    a->animationType = TweenAnimationType::Color;
    a->endValueColor = Color(0, 0, 1, 1);
    // The duration keeps its default, and the halfway value after 0.5 s holds only if that is one
    // second.
    a->easeType = Ease::Linear;
    Frames(2);
    EXPECT_NEAR(door->material()->color.r, 0.5f, 1e-4f);
    EXPECT_EQ(shared->color, Color::white());
}
