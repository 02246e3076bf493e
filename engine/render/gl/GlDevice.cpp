/*
 * Draws lit meshes, a 2D overlay of quads and text, and a full-screen filter with OpenGL. Init
 * builds the programs and buffers and must succeed before any drawing. BeginScene loads the
 * scene's uniforms into the four mesh programs and clears what they remember, so mesh draws can
 * skip lamps and joints that have not changed. BeginOverlay then sets the screen size and blending
 * that quads and glyphs rely on; both go through one scratch vertex list and one vertex array.
 */
#include "engine/render/gl/GlDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Shaders.h"

namespace eng::gl {
namespace {

// The six floats must match the attribute offsets set in Init: position at 0, atlas coordinates at
// 2, local position at 4. The local pair runs from 0 to 1 across the quad whatever part of the
// texture it shows, so a fill can be measured on the quad itself.
struct OverlayVertex {
    float x, y, u, v, lx, ly;
};

constexpr float kPi = 3.14159265f;

// The centre is in the quad's local 0 to 1 space; the angles are in radians.
struct RadialFill {
    Vector2 center;
    float start = 0, span = 2 * kPi;
};

// Where a radial fill pivots and the angle its sweep begins at (y up, angles
// counter-clockwise from +x; a clockwise sweep runs towards smaller angles).
RadialFill Radial(FillMethod m, int origin, bool clockwise) {
    // The remainder of a negative number is negative in C++, so it is taken twice: -1 gives -1,
    // then 3, a valid index.
    origin = ((origin % 4) + 4) % 4;
    // A full turn begins at the same angle in both directions, so the clockwise flag plays no part
    // here. Origin 0 starts straight down.
    if (m == FillMethod::Radial360) {
        static const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
        return {{0.5f, 0.5f}, starts[origin], 2 * kPi};
    }
    if (m == FillMethod::Radial180) {
        static const Vector2 centers[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float ccwStarts[4] = {0, -kPi / 2, -kPi, kPi / 2};  // one edge of the inner half-plane
        // A clockwise sweep starts at the opposite edge of the same half-plane. For origin 0 the
        // pivot is the middle of the bottom edge: counter-clockwise runs from 0 up to pi,
        // clockwise from pi down to 0.
        float start = ccwStarts[origin] + (clockwise ? kPi : 0);
        return {centers[origin], start, kPi};
    }
    // Each start is the lower-angle edge of the quarter turn that lies inside the quad. From the
    // top-left corner, origin 1, that is -pi/2 to 0, so a clockwise sweep starts at 0.
    static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float ccwStarts[4] = {0, -kPi / 2, -kPi, kPi / 2};
    float start = ccwStarts[origin] + (clockwise ? kPi / 2 : 0);
    return {corners[origin], start, kPi / 2};
}

// Upper-left 3x3 of the inverse transpose, column-major.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    Matrix4x4 inv = model.inverse();
    // Swapping the indices while copying does the transpose. The inverse transpose keeps normals
    // perpendicular under uneven scale: a model scaled by (2, 1, 1) gives a diagonal of (0.5, 1,
    // 1). The results are not unit length.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv.at(c, r);
}

void SetFillUniforms(ShaderProgram& p, const OverlayQuad& q) {
    const bool radial =
        q.fill == FillMethod::Radial90 || q.fill == FillMethod::Radial180 || q.fill == FillMethod::Radial360;
    // The three radial methods share code 3, because Radial has already turned their differences
    // into a centre, a start and a span.
    p.Set("uFillMethod", q.fill == FillMethod::Horizontal ? 1 : q.fill == FillMethod::Vertical ? 2 : radial ? 3 : 0);
    p.Set("uFillAmount", q.fillAmount);
    p.Set("uFillOrigin", q.fillOrigin);
    if (radial) {
        RadialFill r = Radial(q.fill, q.fillOrigin, q.fillClockwise);
        p.Set("uFillCenter", r.center);
        p.Set("uFillStartAngle", r.start);
        p.Set("uFillSpan", r.span);
    }
    p.Set("uFillClockwise", q.fillClockwise ? 1 : 0);
}

}  // namespace

struct GlDevice::Impl {
    ShaderProgram image, filledImage, text, filter;
    GlTexture white;
    unsigned overlayVao = 0, overlayVbo = 0, overlayEbo = 0, emptyVao = 0;
    // How many quads the index buffer covers now; it only grows.
    size_t overlayQuadCapacity = 0;
    int overlayWidth = 1, overlayHeight = 1;
    struct FontCopy {
        // Atlas versions start at 0 and go up, so -1 makes the first use upload.
        int version = -1;
        GlTexture texture;
    };
    std::unordered_map<const FontAtlas*, FontCopy> fonts;
    // Refilled by each quad or glyph draw, so its storage is reused between them.
    std::vector<OverlayVertex> scratch;
    std::vector<PointLight> lamps;  // this scene's
    // The lamps each mesh program holds now: neighbouring draws mostly share them.
    struct BoundLamps {
        int which[SceneParams::kMaxPointLights] = {};
        // No real count is negative, so -1 means nothing is known and the next BindLamps uploads.
        int count = -1;
    };
    struct MeshProgram {
        ShaderProgram program;
        BoundLamps lamps;
        // The joints a skinned program holds this scene: a model's parts,
        // mapped or not, come one after another with the same joints.
        const Matrix4x4* joints = nullptr;
        int jointCount = 0;
    };
    // Plain and skinned, each without and with the normal and emission maps.
    MeshProgram meshPrograms[4];
    const MeshProgram* sceneProgram = nullptr;  // the mesh program in use since BeginScene

    // Skinned adds 2 to the index and mapped adds 1, so a skinned mesh with a normal map gets
    // program 3; Init must build them in that order. Unlit surfaces take the unmapped program even
    // when they carry maps. The program is switched only when it differs from the last one.
    MeshProgram& MeshProgramFor(bool skinnedMesh, const SurfaceParams& s) {
        const bool mapped = !s.unlit && (s.normalMap || s.emissionMap);
        MeshProgram& p = meshPrograms[(skinnedMesh ? 2 : 0) + (mapped ? 1 : 0)];
        if (sceneProgram != &p) {
            p.program.Use();
            sceneProgram = &p;
        }
        return p;
    }

    void BindTextures(const MeshProgram& p, const SurfaceParams& s) {
        (s.texture && s.texture->valid() ? *s.texture : white).Bind(0);
        // Programs 0 and 2 are built without SURFACE_MAPS, so units 1 and 2 are left as they are.
        if (&p != &meshPrograms[1] && &p != &meshPrograms[3]) return;
        (s.normalMap && s.normalMap->valid() ? *s.normalMap : white).Bind(1);
        (s.emissionMap && s.emissionMap->valid() ? *s.emissionMap : white).Bind(2);
        // Code such as Framebuffer::Ensure binds its texture to whichever unit is active, so unit
        // 0 is made active again.
        glActiveTexture(GL_TEXTURE0);
    }

    // A negative lightCount means the scene's first lamps, up to the limit; otherwise s.lights
    // holds indices into the scene's list. Unlit surfaces ask for none. The cache compares the
    // requested indices, not the lamps behind them, which is why BeginScene has to reset it.
    void BindLamps(ShaderProgram& p, BoundLamps& bound, const SurfaceParams& s) {
        static const int kFirst[SceneParams::kMaxPointLights] = {0, 1, 2, 3};
        const int* which = s.lightCount < 0 ? kFirst : s.lights;
        int count = s.lightCount < 0 ? int(lamps.size()) : s.lightCount;
        count = s.unlit ? 0 : std::clamp(count, 0, SceneParams::kMaxPointLights);
        if (count == bound.count && std::equal(which, which + count, bound.which)) return;
        float pos[3 * SceneParams::kMaxPointLights] = {}, col[3 * SceneParams::kMaxPointLights] = {},
                      range[SceneParams::kMaxPointLights] = {};
        int n = 0;
        for (int i = 0; i < count; ++i) {
            // Bad indices are dropped and the rest close up: with two lamps, a request for 0, 5, 1
            // uploads lamps 0 and 1 and a count of 2.
            if (which[i] < 0 || size_t(which[i]) >= lamps.size()) continue;
            const PointLight& l = lamps[size_t(which[i])];
            pos[n * 3] = l.position.x;
            pos[n * 3 + 1] = l.position.y;
            pos[n * 3 + 2] = l.position.z;
            col[n * 3] = l.color.r * l.intensity;
            col[n * 3 + 1] = l.color.g * l.intensity;
            col[n * 3 + 2] = l.color.b * l.intensity;
            // A range of zero or less reaches the shader as a small positive number.
            range[n] = std::max(l.range, 1e-3f);
            ++n;
        }
        p.Set("uPointCount", n);
        if (n > 0) {
            p.SetArray3("uPointPos", pos, SceneParams::kMaxPointLights);
            p.SetArray3("uPointColor", col, SceneParams::kMaxPointLights);
            p.SetArray("uPointRange", range, SceneParams::kMaxPointLights);
        }
        // The request is stored as it came, dropped indices included, so the same request matches
        // next time.
        std::copy(which, which + count, bound.which);
        bound.count = count;
    }

    // Every quad has the same pattern, two triangles sharing the diagonal from its first to its
    // third corner, so the indices can be kept between draws. Quad 1 gets 4, 5, 6 and 4, 6, 7.
    void EnsureQuadIndices(size_t quads) {
        if (quads <= overlayQuadCapacity) return;
        size_t cap = std::max<size_t>(quads, 256);
        std::vector<uint32_t> idx;
        idx.reserve(cap * 6);
        for (uint32_t q = 0; q < cap; ++q)
            idx.insert(idx.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3});
        // The element buffer binding belongs to the bound vertex array, so the overlay's array has
        // to be bound first. It stays bound afterwards.
        glBindVertexArray(overlayVao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayEbo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
        overlayQuadCapacity = cap;
    }

    // Vertices must come in fours, in order around each quad: 8 vertices make 2 quads and 12
    // indices.
    void DrawOverlayVertices(const std::vector<OverlayVertex>& verts) {
        if (verts.empty()) return;
        glBindVertexArray(overlayVao);
        EnsureQuadIndices(verts.size() / 4);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
        // Replacing the whole store lets the driver hand out fresh memory while earlier draws
        // still read the old data.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(OverlayVertex)), verts.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(verts.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
    }

    // Uploads the atlas on first use and again after each bake. DrawGlyphs checks that the font is
    // loaded before coming here.
    const GlTexture& FontTexture(const FontAtlas& font) {
        FontCopy& copy = fonts[&font];
        if (copy.version != font.version()) {
            copy.texture.UploadAlpha(font.atlasWidth(), font.atlasHeight(), font.pixels().data());
            copy.version = font.version();
        }
        return copy.texture;
    }
};

GlDevice::GlDevice() : impl_(std::make_unique<Impl>()) {}

// The GL context must still be current. Ids are zero when Init stopped early, and those are
// skipped.
GlDevice::~GlDevice() {
    if (impl_->overlayEbo) glDeleteBuffers(1, &impl_->overlayEbo);
    if (impl_->overlayVbo) glDeleteBuffers(1, &impl_->overlayVbo);
    if (impl_->overlayVao) glDeleteVertexArrays(1, &impl_->overlayVao);
    if (impl_->emptyVao) glDeleteVertexArrays(1, &impl_->emptyVao);
}

bool GlDevice::Init(std::string* error) {
    Impl& d = *impl_;
    // The lit fragment source is compiled in two variants, and this define selects the one with
    // the normal and emission maps.
    const std::string mapped = std::string("#define SURFACE_MAPS\n") + shaders::kLitFragment;
    if (!d.meshPrograms[0].program.Build("lit", shaders::kLitVertex, shaders::kLitFragment, error) ||
        !d.meshPrograms[1].program.Build("lit mapped", shaders::kLitVertex, mapped.c_str(), error) ||
        !d.meshPrograms[2].program.Build("skinned", shaders::kSkinnedVertex, shaders::kLitFragment, error) ||
        !d.meshPrograms[3].program.Build("skinned mapped", shaders::kSkinnedVertex, mapped.c_str(), error))
        return false;
    if (!d.image.Build("image", shaders::kOverlayVertex, shaders::kImageFragment, error)) return false;
    if (!d.filledImage.Build("filled image", shaders::kOverlayVertex, shaders::kFilledImageFragment, error))
        return false;
    if (!d.text.Build("text", shaders::kOverlayVertex, shaders::kTextFragment, error)) return false;
    if (!d.filter.Build("screen filter", shaders::kFullscreenVertex, shaders::kScreenFilterFragment, error))
        return false;
    d.white.Upload(MakeSolidImage(2, 2, 255, 255, 255, 255), true, false);

    glGenVertexArrays(1, &d.overlayVao);
    glGenBuffers(1, &d.overlayVbo);
    glGenBuffers(1, &d.overlayEbo);
    glBindVertexArray(d.overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.overlayVbo);
    const auto stride = GLsizei(sizeof(OverlayVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    d.EnsureQuadIndices(256);
    glGenVertexArrays(1, &d.emptyVao);  // a core profile draws nothing without a bound vertex array
    // Unbinding keeps later element buffer binds from changing the vertex array just set up.
    glBindVertexArray(0);
    return true;
}

const GlTexture& GlDevice::whiteTexture() const { return impl_->white; }

void GlDevice::Clear(Color c) {
    // glClear obeys the depth mask. A last surface drawn without depth writes would otherwise
    // leave the old depth in place.
    glDepthMask(GL_TRUE);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

namespace {

// The scene's uniforms, shared by the plain and the skinned mesh programs.
void SetSceneUniforms(ShaderProgram& p, const SceneParams& s) {
    p.Use();
    p.Set("uViewProj", s.viewProjection);
    p.Set("uCameraPos", s.cameraPosition);
    p.Set("uLightDir", s.lightDirection.normalized());
    p.SetRgb("uLightColor", s.lightColor * s.lightIntensity);
    p.SetRgb("uAmbient", s.ambient);
    p.SetRgb("uFogColor", s.fogColor);
    p.Set("uFogDensity", s.fogDensity);
    // These unit numbers must agree with the ones BindTextures uses.
    p.Set("uMainTex", 0);
    p.Set("uNormalTex", 1);
    p.Set("uEmissionTex", 2);
}

// Sets culling, depth writes and blending on every draw, in both directions, so no surface
// inherits them from the one before.
void SetSurfaceUniforms(ShaderProgram& p, const Matrix4x4& model, const SurfaceParams& s) {
    float normal[9];
    NormalMatrix(model, normal);
    p.Set("uModel", model);
    p.SetMat3("uNormalMatrix", normal);
    p.Set("uColor", s.color);
    p.Set("uTexOffset", s.textureOffset);
    p.Set("uTexScale", s.textureScale);
    p.SetRgb("uEmission", s.emission);
    // Without a normal map, a mapped program has the white placeholder on unit 1, which holds no
    // real normals, so the scale goes to zero.
    p.Set("uNormalScale", s.normalMap ? s.normalScale : 0.0f);
    p.Set("uInnerGlow", s.innerGlow);
    p.SetRgb("uGlowColor", s.glowColor);
    p.Set("uUnlit", s.unlit ? 1 : 0);
    if (s.twoSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    if (s.blend) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}

}  // namespace

void GlDevice::BeginScene(const SceneParams& s) {
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets a surface drawn again at exactly the same depth pass the test.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // see MeshData.h
    glEnable(GL_BLEND);
    // The blend function is set once here; surfaces only switch blending on or off.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (auto& p : impl_->meshPrograms) {
        SetSceneUniforms(p.program, s);
        // Lamp indices refer to the scene's own list, so the same index may now mean another lamp.
        p.lamps = {};
        p.joints = nullptr;  // the frame's joint list may have moved
    }
    // The loop above made each program current in turn and ended on the last, so that one is
    // recorded as in use.
    impl_->sceneProgram = &impl_->meshPrograms[3];
    impl_->lamps = s.pointLights;
}

void GlDevice::DrawMesh(const GpuMesh& mesh, const Matrix4x4& model, const SurfaceParams& s) {
    Impl::MeshProgram& p = impl_->MeshProgramFor(false, s);
    SetSurfaceUniforms(p.program, model, s);
    impl_->BindLamps(p.program, p.lamps, s);
    impl_->BindTextures(p, s);
    mesh.Draw();
}

void GlDevice::DrawSkinnedMesh(const GpuMesh& mesh, const Matrix4x4& model, const Matrix4x4* joints, int jointCount,
                               const SurfaceParams& s) {
    Impl::MeshProgram& p = impl_->MeshProgramFor(true, s);
    SetSurfaceUniforms(p.program, model, s);
    impl_->BindLamps(p.program, p.lamps, s);
    // Joints are compared by address and count, not by content, so matrices must not be changed in
    // place between draws of one scene. Each program remembers its own, so a model that mixes
    // mapped and unmapped parts uploads them once to each.
    if (joints != p.joints || jointCount != p.jointCount) {
        // At most 32 matrices are sent; with 40 joints, the first 32 go up.
        p.program.SetMatrices("uJoints", joints, std::min(jointCount, 32));
        p.joints = joints;
        p.jointCount = jointCount;
    }
    impl_->BindTextures(p, s);
    mesh.Draw();
}

void GlDevice::BeginOverlay(int width, int height) {
    // Overlay draws switch programs without updating this record, so it is cleared and a later
    // mesh draw calls Use again.
    impl_->sceneProgram = nullptr;
    // At least 1, so the screen size given to the shaders is never zero.
    impl_->overlayWidth = std::max(width, 1);
    impl_->overlayHeight = std::max(height, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that drawing over an opaque target leaves it opaque: source
    // alpha 0.5 over 1 gives 0.5 + 0.5 = 1, where the scene's function would give 0.25 + 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::DrawQuad(const OverlayQuad& q) {
    // Only a size of exactly zero is skipped. A negative one draws mirrored, which works because
    // BeginOverlay turns culling off.
    if (q.width == 0 || q.height == 0 || q.color.a <= 0) return;
    if (q.fill != FillMethod::None && q.fillAmount <= 0) return;
    Impl& d = *impl_;
    const float rad = q.rotation * kPi / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const float px = q.x + q.pivot.x * q.width, py = q.y + q.pivot.y * q.height;
    // Turns each corner counter-clockwise about the pivot, in pixels. A 100 by 50 quad at the
    // origin, pivoted at its centre (50, 25) and turned 90 degrees, sends its first corner to (75,
    // -25). The local pair is passed on unturned, so a fill rotates with the quad.
    auto corner = [&](float lx, float ly, float u, float v) {
        float dx = q.x + lx * q.width - px, dy = q.y + ly * q.height - py;
        return OverlayVertex{px + dx * cs - dy * sn, py + dx * sn + dy * cs, u, v, lx, ly};
    };
    d.scratch.assign(
        {corner(0, 0, q.u0, q.v0), corner(1, 0, q.u1, q.v0), corner(1, 1, q.u1, q.v1), corner(0, 1, q.u0, q.v1)});
    // A fill of 1 or more shows the whole image.
    const bool filled = q.fill != FillMethod::None && q.fillAmount < 1;
    ShaderProgram& p = filled ? d.filledImage : d.image;
    p.Use();
    p.Set("uScreen", Vector2{float(d.overlayWidth), float(d.overlayHeight)});
    p.Set("uTex", 0);
    p.Set("uColor", q.color);
    if (filled) SetFillUniforms(p, q);
    (q.texture && q.texture->valid() ? *q.texture : d.white).Bind(0);
    d.DrawOverlayVertices(d.scratch);
}

void GlDevice::DrawGlyphs(const FontAtlas& font, const std::vector<GlyphQuad>& glyphs, Color color) {
    if (glyphs.empty() || !font.loaded() || color.a <= 0) return;
    Impl& d = *impl_;
    // All glyphs of the call go into one list and are drawn together, each with its corners in the
    // same order as DrawQuad's.
    d.scratch.clear();
    for (const GlyphQuad& g : glyphs) {
        // Atlas rows run top-down, so the glyph's top edge takes v0.
        d.scratch.push_back({g.x0, g.y0, g.u0, g.v1, 0, 0});
        d.scratch.push_back({g.x1, g.y0, g.u1, g.v1, 1, 0});
        d.scratch.push_back({g.x1, g.y1, g.u1, g.v0, 1, 1});
        d.scratch.push_back({g.x0, g.y1, g.u0, g.v0, 0, 1});
    }
    ShaderProgram& p = d.text;
    p.Use();
    p.Set("uScreen", Vector2{float(d.overlayWidth), float(d.overlayHeight)});
    p.Set("uTex", 0);
    p.Set("uColor", color);
    d.FontTexture(font).Bind(0);
    d.DrawOverlayVertices(d.scratch);
}

// Draws into whatever framebuffer is bound, which must not be the source itself, as GL leaves
// reading a texture while drawing into it undefined. Blending stays off afterwards, so
// BeginOverlay has to come before any overlay drawing.
void GlDevice::DrawScreenFilter(const Framebuffer& source, Vector2 outputSize, float time, float strength) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    ShaderProgram& p = impl_->filter;
    p.Use();
    p.Set("uScene", 0);
    p.Set("uResolution", outputSize);
    p.Set("uTime", time);
    p.Set("uStrength", strength);
    source.BindColor(0);
    glBindVertexArray(impl_->emptyVao);
    // No vertex attributes are supplied, so the vertex shader has only the vertex number to place
    // the single triangle's corners.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace eng::gl
