#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Vectors.h"

using namespace eng;

namespace {

class TweenWorld : public testing::Test {
protected:
    World world;
    GameObject* go = world.CreateGameObject("box");
    Transform* t = go->transform();
    int completions = 0;

    // Frames of a quarter second: tween arithmetic stays exact.
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
    size_t Live() { return TweenSystem::For(world).size(); }
};

}  // namespace

TEST_F(TweenWorld, MovesOverItsDurationWithTheDefaultEaseAndCompletesOnce) {
    DOLocalMove(t, {4, 0, 0}, 1.0f).OnComplete(Count());
    EXPECT_EQ(t->localPosition().x, 0.0f);  // nothing moves inside the call
    Frames(2);
    EXPECT_NEAR(t->localPosition().x, 4.0f * 0.75f, 1e-4f);  // out-quad at half time
    EXPECT_EQ(completions, 0);
    Frames(2);
    ExpectNear(t->localPosition(), {4, 0, 0});
    EXPECT_EQ(completions, 1);
    Frames(4);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Live(), 0u);

    // A named easing replaces the default, and so does a new project default.
    t->SetLocalPosition({});
    DOLocalMove(t, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);
    Tweens::Kill(t);
    t->SetLocalPosition({});
    Tweens::SetDefaultEase(world, Ease::InQuad);
    DOLocalMove(t, {4, 0, 0}, 1.0f);
    Frames(2);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenWorld, ZeroLengthAndCurrentValueTweensTakeTheirTime) {
    // Zero length: done on the next tween update, not inside the call.
    DOScale(t, 0.0f, 0.0f).OnComplete(Count());
    EXPECT_EQ(completions, 0);
    ExpectNear(t->localScale(), {1, 1, 1});
    Frames(1);
    EXPECT_EQ(completions, 1);
    ExpectNear(t->localScale(), {0, 0, 0});

    // To the value it already has: still a timer of its full length.
    completions = 0;
    t->SetLocalPosition({1, 2, 3});
    DOLocalMove(t, {1, 2, 3}, 1.5f).OnComplete(Count());
    Frames(5);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenWorld, DelayPostponesTheStartValue) {
    DOLocalMoveX(t, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(Count());
    Frames(1);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    t->SetLocalPosition({6, 0, 0});  // moved during the delay: the tween starts from here
    Frames(1);
    EXPECT_NEAR(t->localPosition().x, 6.0f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(t->localPosition().x, 8.0f, 1e-4f);
    Frames(2);
    EXPECT_NEAR(t->localPosition().x, 10.0f, 1e-4f);
    EXPECT_EQ(completions, 1);

    // A delay shorter than a frame: the rest of the frame already counts.
    t->SetLocalPosition({});
    DOLocalMoveX(t, 10.0f, 1.0f).SetDelay(0.125f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(t->localPosition().x, 1.25f, 1e-4f);
}

TEST_F(TweenWorld, LoopsRestartOrYoyoAndCompleteAfterTheLast) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> xs;  // after each quarter-second frame (1 s loops, linear, 0 -> 4)
        int completeAfter;      // frames; 0 = never
    };
    const Case cases[] = {
        {LoopType::Restart, 2, {1, 2, 3, 0, 1, 2, 3, 4, 4}, 8},
        {LoopType::Yoyo, 2, {1, 2, 3, 4, 3, 2, 1, 0, 0}, 8},
        {LoopType::Yoyo, 3, {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 4}, 12},
        {LoopType::Restart, -1, {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " yoyo " << (c.type == LoopType::Yoyo));
        t->SetLocalPosition({});
        completions = 0;
        DOLocalMoveX(t, 4.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete(Count());
        for (size_t i = 0; i < c.xs.size(); ++i) {
            Frames(1);
            EXPECT_NEAR(t->localPosition().x, c.xs[i], 1e-4f) << "frame " << i + 1;
            EXPECT_EQ(completions, c.completeAfter && static_cast<int>(i) + 1 >= c.completeAfter ? 1 : 0)
                << "frame " << i + 1;
        }
        Tweens::Kill(t);
    }
}

TEST_F(TweenWorld, RealTimeTweensRunWhileTheTimeScaleIsZero) {
    GameObject* other = world.CreateGameObject("other");
    world.clock().timeScale = 0.0f;
    DOScale(t, 2.0f, 1.0f).SetUpdate(true).SetEase(Ease::Linear).OnComplete(Count());
    DOScale(other->transform(), 2.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(t->localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(other->transform()->localScale().x, 1.0f, 1e-4f);  // scaled: stands still
    Frames(2);
    EXPECT_EQ(completions, 1);
    world.clock().timeScale = 1.0f;
    Frames(2);
    EXPECT_NEAR(other->transform()->localScale().x, 1.5f, 1e-4f);
}

TEST_F(TweenWorld, ATweenDiesSilentlyWithItsTarget) {
    GameObject* child = world.CreateGameObject("child", t);
    DOLocalMove(child->transform(), {5, 5, 5}, 1.0f).OnComplete(Count());
    DOLocalMove(t, {1, 1, 1}, 0.0f).OnComplete(Count()).SetDelay(0.75f);
    Frames(1);
    world.Destroy(go);  // deferred to the end of this frame; the child goes with it
    Frames(1);
    EXPECT_EQ(Live(), 0u);
    Frames(8);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenWorld, TweensKeepRunningOnInactiveObjects) {
    DOLocalMoveY(t, 2.0f, 1.0f).OnComplete(Count());
    go->SetActive(false);
    Frames(4);
    EXPECT_NEAR(t->localPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenWorld, KillByTargetStopsOrCompletesEveryTweenOfIt) {
    GameObject* other = world.CreateGameObject("other");
    DOLocalMove(t, {4, 0, 0}, 1.0f).OnComplete(Count());
    DOScale(t, 3.0f, 1.0f).OnComplete(Count());
    Tween kept = DOScale(other->transform(), 3.0f, 1.0f);
    Frames(1);
    EXPECT_EQ(Tweens::Kill(t), 2);
    const Vector3 where = t->localPosition();
    Frames(4);
    ExpectNear(t->localPosition(), where);
    EXPECT_EQ(completions, 0);
    EXPECT_NEAR(other->transform()->localScale().x, 3.0f, 1e-4f);  // another target's tween ran on
    EXPECT_FALSE(kept.IsActive());                                 // and finished

    // Killing with complete jumps to the end and runs the completion once.
    DOLocalMove(t, {9, 0, 0}, 1.0f).SetDelay(5.0f).OnComplete(Count());
    EXPECT_EQ(Tweens::Kill(go, true), 1);
    EXPECT_NEAR(t->localPosition().x, 9.0f, 1e-4f);
    EXPECT_EQ(completions, 1);
    Frames(2);
    EXPECT_EQ(completions, 1);

    // The handle kills one tween; a finished handle is inert.
    Tween h = DOLocalMoveZ(t, 1.0f, 1.0f).OnComplete(Count());
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    h.SetDelay(1.0f).OnComplete(Count()).Kill(true);
    Frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenWorld, RewindRestoresTheOriginalValueSoShakesDoNotAccumulate) {
    t->SetLocalScale({1, 1, 1});
    DOShakeScale(t, 1.0f, 0.5f, 10, 90.0f).OnComplete(Count());
    Frames(1);
    const Vector3 mid = t->localScale();
    EXPECT_GT(Vector3::Distance(mid, {1, 1, 1}), 1e-3f);
    // A second shake started mid-way would start from the shaken value...
    DOShakeScale(t, 1.0f, 0.5f);
    Frames(1);
    // ...but rewinding puts back the value from before the first one and stops both.
    EXPECT_EQ(Tweens::Rewind(t), 2);
    ExpectNear(t->localScale(), {1, 1, 1}, 1e-5f);
    Frames(4);
    ExpectNear(t->localScale(), {1, 1, 1}, 1e-5f);
    EXPECT_EQ(completions, 0);
    // A shake left to run ends where it started.
    DOShakePosition(t, 1.0f, 2.0f, 10, 90.0f);
    Frames(2);
    EXPECT_GT(t->localPosition().magnitude(), 1e-3f);
    Frames(2);
    ExpectNear(t->localPosition(), {}, 1e-4f);
}

TEST_F(TweenWorld, SingleAxisMovesWriteOnlyTheirAxisAndTheLastWriterWins) {
    t->SetLocalPosition({1, 1, 1});
    DOLocalMoveX(t, 5.0f, 1.0f).SetEase(Ease::Linear);
    DOLocalMoveZ(t, -3.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(t->localPosition(), {3, 1, -1});
    Tweens::Kill(t);
    // Two on one axis: both write every update, in creation order. The second
    // reads its start after the first has written its first step (1 -> 3).
    DOLocalMoveY(t, 9.0f, 1.0f).SetEase(Ease::Linear);
    DOLocalMoveY(t, -7.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(t->localPosition().y, 3.0f + (-7.0f - 3.0f) * 0.5f, 1e-4f);
    EXPECT_NEAR(t->localPosition().x, 3.0f, 1e-4f);
}

TEST_F(TweenWorld, RotationsTakeTheShortWayUnlessAskedToGoBeyond360) {
    DOLocalRotate(t, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, -45, 0)), 0.0f, 0.1f);
    Frames(2);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 270, 0)), 0.0f, 0.1f);

    // A whole turn backwards: passes through 180 halfway and ends where it began.
    t->SetLocalRotation(Quaternion::identity());
    DOLocalRotate(t, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnComplete(Count());
    Frames(1);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, -90)), 0.0f, 0.1f);
    Frames(1);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 0, 180)), 0.0f, 0.1f);
    Frames(2);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.0f, 0.1f);
    EXPECT_EQ(completions, 1);

    // World rotation under a turned parent, to a quaternion.
    GameObject* child = world.CreateGameObject("child", t);
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    DORotateQuaternion(child->transform(), Quaternion::Euler(0, 0, 0), 0.5f);
    Frames(2);
    EXPECT_NEAR(Quaternion::Angle(child->transform()->rotation(), Quaternion::identity()), 0.0f, 0.1f);
}

TEST_F(TweenWorld, JumpsArcToTheirEndAndRelativeMovesAddToTheStart) {
    t->SetLocalPosition({0, 1, 0});
    DOLocalJump(t, {2, 1, 0}, 0.5f, 1, 1.0f).SetEase(Ease::Linear).OnComplete(Count());
    Frames(2);
    ExpectNear(t->localPosition(), {1, 1.5f, 0});
    Frames(2);
    ExpectNear(t->localPosition(), {2, 1, 0});
    EXPECT_EQ(completions, 1);

    DOLocalMove(t, {1, 1, 1}, 0.5f).SetRelative();
    Frames(2);
    ExpectNear(t->localPosition(), {3, 2, 1});
}

TEST_F(TweenWorld, CompletionsCanChainTheNextStep) {
    std::vector<float> seen;
    // A chain like a door: out, then back. The next step starts on the next update.
    DOLocalMoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        seen.push_back(t->localPosition().x);
        DOLocalMoveX(t, 0.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { seen.push_back(t->localPosition().x); });
    });
    Frames(2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-4f);
    Frames(2);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1], 0.0f, 1e-4f);
}

TEST_F(TweenWorld, GenericTweensMoveAnyPropertyAndPauseOrRestart) {
    float volume = 0.0f;
    Tween h = Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 1.0f, t).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(volume, 0.25f, 1e-4f);
    h.Pause();
    Frames(2);
    EXPECT_NEAR(volume, 0.25f, 1e-4f);
    h.Play();
    Frames(1);
    EXPECT_NEAR(volume, 0.5f, 1e-4f);
    h.Restart();
    EXPECT_NEAR(volume, 0.0f, 1e-4f);  // back at the start value at once
    Frames(1);
    EXPECT_NEAR(volume, 0.25f, 1e-4f);
    EXPECT_TRUE(Tweens::IsTweening(t));

    Color c = Color::white();
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color::clear(), 0.5f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    EXPECT_NEAR(c.r, 0.5f, 1e-4f);
}
