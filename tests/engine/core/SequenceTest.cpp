/*
 * Tests coroutine sequences owned by a component: when they resume, and what ends them. A body
 * runs inside StartCoroutine up to its first wait, and World::Step resumes it later. Every frame
 * here lasts 0.1 s, so waits can be counted in frames.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

class Runner : public Component {
public:
    Journal* j = nullptr;
    Sequence Steps() {
        j->Add("start@" + std::to_string(world().clock().frameCount));
        co_await WaitSeconds(0.5f);
        j->Add("half@" + std::to_string(world().clock().frameCount));
        co_await NextFrame();
        j->Add("next@" + std::to_string(world().clock().frameCount));
    }
    // Has no end of its own, so ticks tells how often it was resumed and whether something stopped
    // it.
    Sequence Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Sequence Real(float s) {
        co_await WaitRealSeconds(s);
        realDone = true;
    }
    Sequence Scaled(float s) {
        co_await WaitSeconds(s);
        scaledDone = true;
    }
    Sequence Child() {
        co_await WaitSeconds(0.1f);
        j->Add("child");
    }
    Sequence Parent() {
        co_await Child();
        j->Add("parent");
    }
    // The first wait gives the caller time to store the handle in self, which is only known once
    // StartCoroutine returns.
    Sequence StopsItself() {
        co_await NextFrame();
        j->Add("before");
        StopCoroutine(self);
        co_await NextFrame();
        j->Add("after");
    }
    Coroutine self;
    int ticks = 0;
    bool realDone = false, scaledDone = false;
};

// Member order matters: go and r are made from w, and j is destroyed after the world.
struct Fixture {
    Journal j;
    World w;
    GameObject* go = w.CreateGameObject("runner");
    Runner* r = go->AddComponent<Runner>();
    Fixture() { r->j = &j; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.Step(0.1f);
    }
};

}  // namespace

TEST(Sequence, RunsAtOnceThenResumesOnTheFirstFrameAtTheDeadline) {
    Fixture f;
    f.Frames(1);
    f.r->StartCoroutine(f.r->Steps());
    EXPECT_EQ(f.j.Join(), "start@1");
    f.Frames(6);
    // Started at t=0.1; 0.5 s later is t=0.6, frame 6; the next frame is 7.
    EXPECT_EQ(f.j.Join(), "start@1 half@6 next@7");
}

TEST(Sequence, DeactivationEndsSequencesButDisablingDoesNot) {
    Fixture f;
    f.r->StartCoroutine(f.r->Forever());
    f.Frames(3);
    const int before = f.r->ticks;
    f.r->SetEnabled(false);
    f.Frames(3);
    // Disabling the component leaves the sequence running, one tick for each of the three frames.
    EXPECT_EQ(f.r->ticks, before + 3);

    f.go->SetActive(false);
    f.go->SetActive(true);
    f.Frames(3);
    // Switching the object back on does not revive what deactivation ended.
    EXPECT_EQ(f.r->ticks, before + 3);
    EXPECT_EQ(f.w.scheduler().liveCount(), 0u);
}

TEST(Sequence, RefusedOnAnInactiveObject) {
    Fixture f;
    f.go->SetActive(false);
    Log::Clear();
    Coroutine c = f.r->StartCoroutine(f.r->Forever());
    EXPECT_FALSE(c);
    EXPECT_EQ(f.r->ticks, 0);
    EXPECT_TRUE(Log::Contains("not active"));
}

TEST(Sequence, ScaledWaitsStandStillAtTimeScaleZeroRealWaitsRun) {
    Fixture f;
    f.r->StartCoroutine(f.r->Scaled(0.3f));
    f.r->StartCoroutine(f.r->Real(0.3f));
    f.w.clock().timeScale = 0.0f;
    // Ten frames are one real second, well past 0.3 s, but no scaled time at all.
    f.Frames(10);
    EXPECT_TRUE(f.r->realDone);
    EXPECT_FALSE(f.r->scaledDone);
    f.w.clock().timeScale = 1.0f;
    // Four frames give 0.4 s of scaled time, enough for the 0.3 s wait that has only now begun to
    // count.
    f.Frames(4);
    EXPECT_TRUE(f.r->scaledDone);
}

TEST(Sequence, ChildSequencesRunInsideTheParent) {
    Fixture f;
    f.r->StartCoroutine(f.r->Parent());
    f.Frames(2);
    EXPECT_EQ(f.j.Join(), "child parent");
}

TEST(Sequence, StoppingFromInsideEndsAtTheNextWait) {
    Fixture f;
    Coroutine unknown(12345);  // stopping an unknown or finished handle does nothing
    f.r->StopCoroutine(unknown);
    f.r->self = f.r->StartCoroutine(f.r->StopsItself());
    f.Frames(3);
    // StopCoroutine does not cut the body short; it ends at the next co_await, so "after" is never
    // written.
    EXPECT_EQ(f.j.Join(), "before");
}

TEST(Sequence, DestroyingTheOwnerEndsItsSequences) {
    Fixture f;
    Coroutine c = f.r->StartCoroutine(f.r->Forever());
    f.w.Destroy(f.go);
    f.Frames(2);
    EXPECT_FALSE(f.w.scheduler().IsRunning(c));
    EXPECT_EQ(f.w.scheduler().liveCount(), 0u);
}
