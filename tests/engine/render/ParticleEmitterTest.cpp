/*
 * Checks how a particle emitter spawns, moves, ages and clears its particles, both when stepped by
 * hand through Simulate and when driven by the world's clock. Every test gets its own World, made
 * current before objects are created, and builds its emitters through one helper. That helper sets
 * the fields while the object is inactive, so the Play that comes with activation already sees
 * them. Counts of timed births allow an error of one, since summed float steps can put a birth on
 * either side of a boundary.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"

namespace eng {
namespace {

class Particles : public testing::Test {
protected:
    void SetUp() override { world_.MakeCurrent(); }

    // An emitter whose particles outlive the test unless told otherwise.
    ParticleEmitter* Emitter(bool looping, int burst, float rate) {
        GameObject* go = world_.CreateGameObject("Spray");
        // Activation plays the emitter and fires the burst at once, so the object stays inactive
        // until burstCount, the lifetime and the cap are set.
        go->SetActive(false);
        auto* e = go->AddComponent<ParticleEmitter>();
        e->looping = looping;
        e->burstCount = burst;
        e->rateOverTime = rate;
        e->startLifetime = {100, 100};
        e->maxParticles = 1000;
        go->SetActive(true);
        return e;
    }
    void Run(ParticleEmitter* e, float seconds, int steps) {
        // Splits the time into equal steps: 1 second in 30 steps calls Simulate with 1/30 each
        // time.
        for (int i = 0; i < steps; ++i) e->Simulate(seconds / float(steps));
    }

    World world_;
};

TEST_F(Particles, BurstThenRateForTheDurationThenStopsUnlessLooping) {
    ParticleEmitter* once = Emitter(false, 5, 10);
    EXPECT_EQ(once->particleCount(), 5);  // the burst comes with the activation's Play
    Run(once, 1.0f, 30);
    // 5 from the burst plus 10 per second for one second. The duration keeps its default, so these
    // numbers depend on that default being about one second.
    EXPECT_NEAR(once->particleCount(), 15, 1);
    EXPECT_FALSE(once->isPlaying());
    Run(once, 2.0f, 30);
    EXPECT_NEAR(once->particleCount(), 15, 1);

    ParticleEmitter* loop = Emitter(true, 0, 10);
    Run(loop, 3.0f, 90);
    EXPECT_NEAR(loop->particleCount(), 30, 1);
    EXPECT_TRUE(loop->isPlaying());
    loop->Stop();
    // Stop ends the births but leaves living particles alone; their lifetime of 100 keeps the 30
    // in place.
    Run(loop, 1.0f, 10);
    EXPECT_NEAR(loop->particleCount(), 30, 1);

    // Births wait for room under the cap; they do not push old particles out.
    ParticleEmitter* capped = Emitter(true, 50, 100);
    // Activation has already fired 50 particles under the cap of 1000. They are cleared first so
    // that the next Play starts empty under the lower cap.
    capped->Clear();
    capped->maxParticles = 20;
    capped->Play();
    EXPECT_EQ(capped->particleCount(), 20);
    // Another 100 births fall due in this second, but nothing dies, so no room opens.
    Run(capped, 1.0f, 10);
    EXPECT_EQ(capped->particleCount(), 20);
}

TEST_F(Particles, FlyAlongTheForwardAxisFallAndDieAtTheirLifetime) {
    ParticleEmitter* e = Emitter(false, 0, 0);
    e->transform()->SetPosition({1, 2, 3});
    e->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // forward is +x
    e->spreadAngle = 0;
    e->startSpeed = {4, 4};
    e->gravity = 1;
    e->startLifetime = {2, 2};
    e->Emit(3);
    for (const Particle& p : e->particles()) {
        EXPECT_NEAR(p.velocity.x, 4, 1e-4);
        EXPECT_NEAR(p.position.x, 1, 1e-5);
    }
    Run(e, 1.0f, 100);
    // This reference points into the emitter's own list, so it is not read after the next Run,
    // which empties that list.
    const Particle& p = e->particles().front();
    EXPECT_NEAR(p.velocity.y, -ParticleEmitter::kGravity, 1e-3);
    EXPECT_NEAR(p.velocity.x, 4, 1e-4);
    EXPECT_NEAR(p.position.x, 5, 1e-3);
    // Integrating in steps of 0.01 can miss the exact parabola by kGravity * 0.01 / 2 after one
    // second, hence the wider tolerance here.
    EXPECT_NEAR(p.position.y, 2 - 0.5f * ParticleEmitter::kGravity, 0.06f);
    EXPECT_NEAR(p.position.z, 3, 1e-4);
    // The age goes from 1 to 2.01, just past the lifetime of 2.
    Run(e, 1.01f, 1);
    EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(Particles, SpreadStaysInsideTheConeAndTheSeedReplaysTheSpray) {
    ParticleEmitter* e = Emitter(false, 0, 0);
    e->spreadAngle = 30;
    e->startSpeed = {1, 3};
    // Both sprays begin with Play directly before Emit, so their first particles come from the
    // same point of the random sequence.
    e->Play();
    e->Emit(200);
    float widest = 0;
    for (const Particle& p : e->particles()) {
        widest = std::max(widest, Vector3::Angle(Vector3::forward(), p.velocity));
        EXPECT_GE(p.velocity.magnitude(), 1 - 1e-4);
        EXPECT_LE(p.velocity.magnitude(), 3 + 1e-4);
    }
    EXPECT_LE(widest, 30.01f);
    EXPECT_GT(widest, 20.0f);  // spread over the cone, not bunched on the axis
    const Vector3 first = e->particles().front().velocity;
    e->Clear();
    e->Play();
    e->Emit(1);
    EXPECT_EQ(e->particles().front().velocity, first);
}

TEST_F(Particles, SizeAndColourGoFromStartToEndOverALife) {
    ParticleEmitter* e = Emitter(false, 0, 0);
    e->startSize = 0.2f;
    e->endSize = 1.0f;
    e->startColor = Color{1, 0, 0, 1};
    e->endColor = Color{0, 0, 1, 0};
    Particle p;
    p.lifetime = 2;
    p.age = 1;
    // Age 1 of 2 is halfway: 0.2 + (1.0 - 0.2) * 0.5 = 0.6.
    EXPECT_NEAR(e->SizeAt(p), 0.6f, 1e-5);
    EXPECT_EQ(e->ColorAt(p), (Color{0.5f, 0, 0.5f, 0.5f}));
    p.age = 0;
    EXPECT_EQ(e->ColorAt(p), e->startColor);
}

TEST_F(Particles, DeactivationClearsActivationReplaysAndAPausedClockFreezes) {
    ParticleEmitter* e = Emitter(true, 4, 10);
    world_.Step(0.5f);
    const int before = e->particleCount();
    EXPECT_GT(before, 4);
    // A time scale of 0 makes the step's scaled time zero, so no births fall due.
    world_.clock().timeScale = 0;
    world_.Step(0.5f);
    EXPECT_EQ(e->particleCount(), before);
    world_.clock().timeScale = 1;

    e->gameObject()->SetActive(false);
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_TRUE(ParticleEmitter::Live(world_).empty());
    e->gameObject()->SetActive(true);
    EXPECT_EQ(e->particleCount(), 4);
    EXPECT_EQ(ParticleEmitter::Live(world_).size(), 1u);

    e->gameObject()->SetActive(false);
    // Set after two activations have already played, which shows that the flag is read again on
    // each one.
    e->playOnAwake = false;
    e->gameObject()->SetActive(true);
    EXPECT_FALSE(e->isAlive());
}

}  // namespace
}  // namespace eng
