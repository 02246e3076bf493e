/*
 * Simulates a spray of particles on the CPU and keeps each world's list of live emitters. OnEnable
 * joins the list and may call Play, which seeds the random source, restarts the cycle and throws
 * the burst. Update then feeds the frame time to Simulate, which moves and expires the particles
 * before it adds new ones through Emit and Birth. The renderer reads the results through Live,
 * SizeAt and ColorAt.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// The world's live emitters; kept apart from the mesh renderers so the
// particle pass never walks the scene's meshes.
class ParticleRegistry : public WorldSystem {
public:
    explicit ParticleRegistry(World&) {}
    std::vector<ParticleEmitter*> live;
};

// A direction inside a cone of `halfAngle` degrees around `axis`, spread
// evenly over the cone's cap rather than bunched at its centre.
Vector3 InCone(Vector3 axis, float halfAngle, RandomSource& rng) {
    // Equal steps of the cosine cover equal areas of a sphere's cap, so an even draw of the cosine
    // spreads directions evenly: 60 degrees draws from 0.5 to 1, and 180 from -1 to 1, the whole
    // sphere.
    const float maxCos = std::cos(std::clamp(halfAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    const float cosT = rng.Range(maxCos, 1.0f);
    // Rounding could push the difference just below zero, where the root would be NaN.
    const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
    const float phi = rng.Range(0.0f, 2.0f * Mathf::PI);
    const Vector3 local{sinT * std::cos(phi), sinT * std::sin(phi), cosT};
    return Quaternion::FromToRotation(Vector3::forward(), axis) * local;
}

// Draws points in the enclosing cube until one falls inside the ball, as about half of them do, so
// the spread is even through the volume.
Vector3 InBall(float radius, RandomSource& rng) {
    if (radius <= 0) return {};
    for (;;) {
        const Vector3 p{rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p * radius;
    }
}

}  // namespace

const std::vector<ParticleEmitter*>& ParticleEmitter::Live(World& world) {
    return world.System<ParticleRegistry>().live;
}

void ParticleEmitter::OnEnable() {
    auto& live = world().System<ParticleRegistry>().live;
    // An emitter listed twice would have its particles drawn twice.
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
    if (playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
    if (auto* reg = world().FindSystem<ParticleRegistry>()) std::erase(reg->live, this);
    playing_ = false;
    Clear();
}

void ParticleEmitter::Update() { Simulate(world().clock().deltaTime); }

void ParticleEmitter::Play() {
    // Seeding comes before the burst, so the same settings throw the same burst at each Play.
    // Particles still alive are kept.
    random_.Seed(static_cast<uint64_t>(randomSeed));
    playing_ = true;
    cycleTime_ = 0;
    owed_ = 0;
    Emit(burstCount);
}

void ParticleEmitter::Stop() { playing_ = false; }

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) Birth();
}

void ParticleEmitter::Birth() {
    Transform* t = transform();
    Particle p;
    p.position = t->position() + InBall(shapeRadius, random_);
    p.velocity = InCone(t->forward(), spreadAngle, random_) * random_.Range(startSpeed.x, startSpeed.y);
    p.lifetime = std::max(random_.Range(startLifetime.x, startLifetime.y), 1e-3f);
    particles_.push_back(p);
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    const Vector3 fall = Vector3::down() * (gravity * kGravity * dt);
    // Drag 2 over a step of 0.1 s keeps 0.8 of the velocity; the floor at 0 stops a long step from
    // reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + fall) * keep;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    // Births of this frame are counted over the part of the frame the cycle was emitting.
    float emitting = dt;
    if (!looping && cycleTime_ + dt >= duration) {
        // A one-shot of 1 s that stands at 0.95 s emits for 0.05 s of a 0.1 s step.
        emitting = std::max(0.0f, duration - cycleTime_);
        playing_ = false;
    }
    cycleTime_ += dt;
    // The test on duration keeps fmod from dividing by zero and returning NaN. Wrapping does not
    // repeat the burst, which belongs to Play.
    if (looping && duration > 0) cycleTime_ = std::fmod(cycleTime_, duration);
    // At 10 per second a frame of 0.016 s owes 0.16; the seventh frame reaches 1.12, births one
    // particle and carries 0.12.
    owed_ += rateOverTime * emitting;
    const int births = static_cast<int>(owed_);
    // Whole births leave the debt even when Emit stops at the cap, so no backlog builds up.
    owed_ -= static_cast<float>(births);
    Emit(births);
}

float ParticleEmitter::SizeAt(const Particle& p) const {
    return startSize + (endSize - startSize) * std::clamp(p.life01(), 0.0f, 1.0f);
}

Color ParticleEmitter::ColorAt(const Particle& p) const { return Color::Lerp(startColor, endColor, p.life01()); }

void RegisterParticleEmitter(Registry& r) {
    r.Component<ParticleEmitter>("ParticleEmitter")
        .Field("playOnAwake", &ParticleEmitter::playOnAwake)
        .Field("looping", &ParticleEmitter::looping)
        .Field("duration", &ParticleEmitter::duration)
        .Field("rateOverTime", &ParticleEmitter::rateOverTime)
        .Field("burstCount", &ParticleEmitter::burstCount)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("startLifetime", &ParticleEmitter::startLifetime)
        .Field("startSpeed", &ParticleEmitter::startSpeed)
        .Field("spreadAngle", &ParticleEmitter::spreadAngle)
        .Field("shapeRadius", &ParticleEmitter::shapeRadius)
        .Field("gravity", &ParticleEmitter::gravity)
        .Field("drag", &ParticleEmitter::drag)
        .Field("startSize", &ParticleEmitter::startSize)
        .Field("endSize", &ParticleEmitter::endSize)
        .Field("startColor", &ParticleEmitter::startColor)
        .Field("endColor", &ParticleEmitter::endColor)
        .Field("texture", &ParticleEmitter::texture)
        .Field("randomSeed", &ParticleEmitter::randomSeed)
        .Method("Play", &ParticleEmitter::Play)
        .Method("Stop", &ParticleEmitter::Stop)
        .Method("Clear", &ParticleEmitter::Clear);
}

}  // namespace eng
