#pragma once
// The scene's particles, drawn after its meshes: every live emitter's
// particles become camera-facing quads, far to near, one batch per texture.
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace eng {

class World;
class Texture;
struct CameraView;
namespace gl {
class GlTexture;
struct SceneParams;
}  // namespace gl

class ParticlePass {
public:
    using TextureLookup = std::function<const gl::GlTexture*(const Texture*)>;

    ParticlePass();
    ~ParticlePass();

    // Needs a current GL context.
    bool Init(std::string* error);
    // Returns how many particles were drawn.
    int Draw(World& world, const gl::SceneParams& scene, const CameraView& view, const TextureLookup& lookup);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
