#pragma once
// The drawing layer over OpenGL: the lit mesh pass, overlay images and text,
// and the screen filter. It holds the compiled programs and small shared
// resources; it knows nothing of objects or components.
//
// Overlay coordinates are pixels with the origin at the bottom-left, y up.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/gl/FontAtlas.h"

namespace eng::gl {

class GpuMesh;
class GlTexture;
class Framebuffer;

struct PointLight {
    Vector3 position;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
};

struct SceneParams {
    static constexpr int kMaxPointLights = 4;  // per draw
    Matrix4x4 viewProjection;
    Vector3 cameraPosition;
    Vector3 lightDirection{0, -1, 0};  // the way the light travels
    Color lightColor = Color::white();
    float lightIntensity = 1.0f;
    Color ambient{0.2f, 0.2f, 0.2f, 1};
    Color fogColor = Color::black();
    float fogDensity = 0;
    std::vector<PointLight> pointLights;  // every lamp; each draw names the ones that reach it
};

struct SurfaceParams {
    Color color = Color::white();
    const GlTexture* texture = nullptr;  // null = white
    Vector2 textureOffset;
    Vector2 textureScale{1, 1};
    Color emission = Color::black();
    // A model's own maps, on its texture coordinates: a tangent-space normal
    // map (its x and y scaled by normalScale) and a map the emission is
    // multiplied by. Either one draws the surface with the mapped program.
    const GlTexture* normalMap = nullptr;
    float normalScale = 1;
    const GlTexture* emissionMap = nullptr;
    float innerGlow = 0;
    Color glowColor{1.0f, 0.85f, 0.4f, 1};
    bool unlit = false;      // sprites: texture times colour, still fogged
    bool twoSided = false;   // no back-face culling
    bool depthWrite = true;  // off for see-through surfaces drawn after the solid ones
    // Off for a surface that cannot show what lies behind it (opaque colour and
    // texture): blending reads back every pixel it writes.
    bool blend = true;
    // Indices into the scene's point lights that light this surface; with
    // lightCount -1 the first kMaxPointLights of the scene do.
    int lights[SceneParams::kMaxPointLights] = {};
    int lightCount = -1;
};

// Origins follow the editor's numbering for each method:
//   Horizontal: 0 left, 1 right.  Vertical: 0 bottom, 1 top.
//   Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the pivot corner).
//   Radial180: 0 bottom, 1 left, 2 top, 3 right (the pivot edge).
//   Radial360: 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct OverlayQuad {
    float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size
    float rotation = 0;                         // degrees, counter-clockwise, about the pivot
    Vector2 pivot{0.5f, 0.5f};                  // in the rect, 0..1
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;       // texture sub-rect, v up
    Color color = Color::white();
    const GlTexture* texture = nullptr;  // null = white
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
};

class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // Needs a current GL context.
    bool Init(std::string* error);

    void Clear(Color color);
    void BeginScene(const SceneParams& scene);
    void DrawMesh(const GpuMesh& mesh, const Matrix4x4& model, const SurfaceParams& surface);
    // A skinned mesh: `joints` (at most 32) place its vertices in model space, `model` places that.
    void DrawSkinnedMesh(const GpuMesh& mesh, const Matrix4x4& model, const Matrix4x4* joints, int jointCount,
                         const SurfaceParams& surface);

    void BeginOverlay(int width, int height);
    void DrawQuad(const OverlayQuad& quad);
    void DrawGlyphs(const FontAtlas& font, const std::vector<GlyphQuad>& glyphs, Color color);

    // Draws `source` over the bound target (of `outputSize` pixels) through the
    // television filter; its lines and grain follow the output's pixels, so a
    // scene drawn at a reduced scale looks through the same screen.
    void DrawScreenFilter(const Framebuffer& source, Vector2 outputSize, float time, float strength = 1.0f);

    const GlTexture& whiteTexture() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::gl
