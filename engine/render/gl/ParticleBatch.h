#pragma once
// Camera-facing quads drawn in one call per texture: the particle pass's GL
// side. Each quad is four vertices (corner position, uv, colour); the batch
// streams them, blends them over the scene and tests them against the
// scene's depth without writing it, so particles sit among the meshes but
// never hide each other.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace eng::gl {

class GlTexture;
struct SceneParams;

struct ParticleVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

class ParticleBatch {
public:
    ParticleBatch();
    ~ParticleBatch();
    ParticleBatch(const ParticleBatch&) = delete;
    ParticleBatch& operator=(const ParticleBatch&) = delete;

    // Needs a current GL context.
    bool Init(std::string* error);
    bool ready() const;

    // `vertices` holds whole quads (a multiple of four, corners in order
    // around the quad). A null texture draws each quad as a soft round dot.
    // Leaves the depth writes and face culling as the mesh pass expects them.
    void Draw(const SceneParams& scene, const std::vector<ParticleVertex>& vertices, const GlTexture* texture);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::gl
