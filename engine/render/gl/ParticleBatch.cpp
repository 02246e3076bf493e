/*
 * Draws a list of textured or soft-dot quads, blended over the scene and fogged by distance. Init
 * builds the program and the vertex layout once; each Draw uploads the whole vertex list afresh
 * and reuses an index buffer that grows only when more quads arrive than it covers. Init must
 * succeed before Draw does anything, and both need a current GL context.
 */
#include "engine/render/gl/ParticleBatch.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng::gl {
namespace {

// Positions arrive in world space: there is no model matrix, and the fog distance is measured
// straight from the camera.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vUv = aUv;
    vColor = aColor;
    vDistance = length(uCameraPos - aPosition);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Unlit: a spray or a splash carries its own colour. Fog still swallows it
// with distance, like everything else in the scene.
const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uMainTex;
uniform int uSoftDot;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uSoftDot == 1) {
        float r = length(vUv - vec2(0.5)) * 2.0;
        c.a *= clamp(1.0 - r * r, 0.0, 1.0);
    } else {
        c *= texture(uMainTex, vUv);
    }
    if (c.a <= 0.004) discard;
    float fog = clamp(exp(-uFogDensity * vDistance), 0.0, 1.0);
    fragColor = vec4(mix(uFogColor, c.rgb, fog), c.a);
}
)";

}  // namespace

struct ParticleBatch::Impl {
    ShaderProgram program;
    unsigned vao = 0, vbo = 0, ebo = 0;
    // How many quads the index buffer covers.
    size_t quadCapacity = 0;

    // Must run with this batch's vertex array bound, since the element buffer binding is stored in
    // it.
    void EnsureIndices(size_t quads) {
        if (quads <= quadCapacity) return;
        const size_t cap = std::max<size_t>(quads, 256);
        std::vector<uint32_t> idx;
        idx.reserve(cap * 6);
        // Each quad is split along its 0-2 diagonal: quad 1 yields 4, 5, 6 and 4, 6, 7.
        for (uint32_t q = 0; q < cap; ++q)
            idx.insert(idx.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
        quadCapacity = cap;
    }
};

ParticleBatch::ParticleBatch() : impl_(std::make_unique<Impl>()) {}

ParticleBatch::~ParticleBatch() {
    if (impl_->ebo) glDeleteBuffers(1, &impl_->ebo);
    if (impl_->vbo) glDeleteBuffers(1, &impl_->vbo);
    if (impl_->vao) glDeleteVertexArrays(1, &impl_->vao);
}

bool ParticleBatch::ready() const { return impl_->vao != 0; }

bool ParticleBatch::Init(std::string* error) {
    Impl& d = *impl_;
    // Building comes first, so a failure leaves vao at 0 and ready() false.
    if (!d.program.Build("particles", kParticleVertex, kParticleFragment, error)) return false;
    glGenVertexArrays(1, &d.vao);
    glGenBuffers(1, &d.vbo);
    glGenBuffers(1, &d.ebo);
    glBindVertexArray(d.vao);
    glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
    const auto stride = GLsizei(sizeof(ParticleVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(ParticleVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
    d.EnsureIndices(256);
    glBindVertexArray(0);
    return true;
}

void ParticleBatch::Draw(const SceneParams& scene, const std::vector<ParticleVertex>& vertices,
                         const GlTexture* texture) {
    Impl& d = *impl_;
    if (!ready() || vertices.size() < 4) return;
    // Four vertices make a quad and leftovers are dropped: 10 vertices draw 2 quads.
    const size_t quads = vertices.size() / 4;
    ShaderProgram& p = d.program;
    p.Use();
    p.Set("uViewProj", scene.viewProjection);
    p.Set("uCameraPos", scene.cameraPosition);
    p.SetRgb("uFogColor", scene.fogColor);
    p.Set("uFogDensity", scene.fogDensity);
    p.Set("uMainTex", 0);
    // Without a usable texture the fragment shader draws a round dot instead: where uv spans 0 to
    // 1, alpha is scaled by 0.75 halfway from the centre to an edge and by 0 at the edge.
    const bool soft = !texture || !texture->valid();
    p.Set("uSoftDot", soft ? 1 : 0);
    if (!soft) texture->Bind(0);

    glEnable(GL_DEPTH_TEST);
    // Depth is tested but not written: solid things still hide particles, while particles do not
    // cut holes in each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(d.vao);
    d.EnsureIndices(quads);
    glBindBuffer(GL_ARRAY_BUFFER, d.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads * 4 * sizeof(ParticleVertex)), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    // Depth writes must come back on, as glClear also obeys this mask.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace eng::gl
