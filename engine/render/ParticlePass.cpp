/*
 * Turns the particles of the live emitters into textured quads. Draw sorts the visible particles
 * into one list per texture, orders each list, expands it into vertices and hands them to the
 * batch. The lists and the vertex buffer live in Impl, so their memory can be reused from frame to
 * frame. Init must succeed before Draw has any effect.
 */
#include "engine/render/ParticlePass.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/ParticleBatch.h"

namespace eng {
namespace {

struct Sprite3D {
    Vector3 centre;
    float half;
    Color color;
    float distance;
};

// Corners clockwise as the camera sees them, uv with v up.
void AppendQuad(std::vector<gl::ParticleVertex>& out, const Sprite3D& s, Vector3 right, Vector3 up) {
    const Vector3 r = right * s.half, u = up * s.half;
    out.push_back({s.centre - r - u, {0, 0}, s.color});
    out.push_back({s.centre - r + u, {0, 1}, s.color});
    out.push_back({s.centre + r + u, {1, 1}, s.color});
    out.push_back({s.centre + r - u, {1, 0}, s.color});
}

}  // namespace

struct ParticlePass::Impl {
    gl::ParticleBatch batch;
    std::map<const Texture*, std::vector<Sprite3D>> byTexture;  // null: the soft dot
    std::vector<gl::ParticleVertex> vertices;
};

ParticlePass::ParticlePass() : impl_(std::make_unique<Impl>()) {}
ParticlePass::~ParticlePass() = default;

bool ParticlePass::Init(std::string* error) { return impl_->batch.Init(error); }

int ParticlePass::Draw(World& world, const gl::SceneParams& scene, const CameraView& view,
                       const TextureLookup& lookup) {
    Impl& d = *impl_;
    if (!d.batch.ready()) return 0;
    // Lists are emptied here, not removed, to keep their capacity.
    for (auto& [tex, list] : d.byTexture) list.clear();
    int drawn = 0;
    for (const ParticleEmitter* e : ParticleEmitter::Live(world)) {
        // The key is a bare address; the emitter's own pointer keeps the texture alive during the
        // call.
        auto& list = d.byTexture[e->texture.get()];
        for (const Particle& p : e->particles()) {
            const float size = e->SizeAt(p);
            const Color c = e->ColorAt(p);
            // Particles shrunk or faded to nothing cost no vertices and are not counted.
            if (size <= 0 || c.a <= 0) continue;
            list.push_back({p.position, size * 0.5f, c, Vector3::Distance(view.position, p.position)});
        }
    }
    // One pair of axes serves all the quads, so they lie parallel to the view plane instead of
    // each turning towards the eye.
    const Vector3 right = view.rotation * Vector3::right(), up = view.rotation * Vector3::up();
    for (auto& [tex, list] : d.byTexture) {
        if (list.empty()) continue;
        // Far to near, so the blend of overlapping puffs reads the same from every side.
        std::sort(list.begin(), list.end(),
                  [](const Sprite3D& a, const Sprite3D& b) { return a.distance > b.distance; });
        d.vertices.clear();
        for (const Sprite3D& s : list) AppendQuad(d.vertices, s, right, up);
        // The null key has no texture to look up, so the batch is given null directly.
        d.batch.Draw(scene, d.vertices, tex ? lookup(tex) : nullptr);
        drawn += int(list.size());
    }
    // Emitters come and go; their texture slots must not pin dead textures' addresses.
    std::erase_if(d.byTexture, [](const auto& entry) { return entry.second.empty(); });
    return drawn;
}

}  // namespace eng
