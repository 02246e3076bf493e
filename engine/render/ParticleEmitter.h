#pragma once
// A fountain of small camera-facing quads: sprays, splashes, blood, dust.
// Particles are born at the emitter (within `shapeRadius`), fly out along its
// forward axis inside a cone of `spreadAngle` degrees, fall under `gravity`
// (times the standard 9.81), and fade from the start to the end size and
// colour over their life. They live in world space, so a moving emitter
// leaves a trail rather than dragging its particles along.
//
// Simulation runs on the scaled clock in Update (a paused game freezes its
// sprays) and is the same headless and in the window; the renderer only
// draws what is alive. Deactivating the object clears its particles; with
// `playOnAwake` an activation starts it again, so a blood splash placed on an
// inactive object plays each time the object is shown.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace eng {

class Texture;

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;

    float life01() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleEmitter : public Component {
public:
    static constexpr float kGravity = 9.81f;

    bool playOnAwake = true;
    bool looping = true;
    float duration = 1.0f;        // seconds of emission per cycle; a one-shot stops emitting after it
    float rateOverTime = 10.0f;   // particles per second while emitting
    int burstCount = 0;           // particles thrown out at once on Play
    int maxParticles = 200;       // the oldest are not replaced: births wait until there is room
    Vector2 startLifetime{1, 1};  // seconds, random between x and y
    Vector2 startSpeed{2, 2};     // metres per second, random between x and y
    float spreadAngle = 15.0f;    // half-angle of the cone around the forward axis, degrees
    float shapeRadius = 0.0f;     // births are spread over a ball of this radius
    float gravity = 0.0f;         // multiplier of the standard gravity (down the world's y)
    float drag = 0.0f;            // fraction of the velocity lost per second
    float startSize = 0.1f;
    float endSize = 0.1f;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    std::shared_ptr<Texture> texture;  // null: a soft round dot
    int32_t randomSeed = 1;            // fixed per emitter, so a run replays the same spray

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts a cycle: the burst at once, then `rateOverTime` for `duration`
    // (for ever when looping). Playing again restarts the cycle.
    void Play();
    // Stops new births; the particles alive fly out their lives.
    void Stop();
    void Clear();
    // Births `count` particles now, whether or not the emitter plays.
    void Emit(int count);
    // Runs the simulation forward by `dt` seconds of game time.
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    float SizeAt(const Particle& p) const;
    Color ColorAt(const Particle& p) const;

    // The live emitters of a world, in activation order (what the renderer draws).
    static const std::vector<ParticleEmitter*>& Live(World& world);

private:
    void Birth();

    std::vector<Particle> particles_;
    RandomSource random_;
    bool playing_ = false;
    float cycleTime_ = 0;
    float owed_ = 0;  // fractional births carried between frames
};

}  // namespace eng
