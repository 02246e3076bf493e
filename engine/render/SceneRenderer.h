#pragma once
// Draws a world through a camera and the 2D overlay on top, with OpenGL. The
// view is given as plain values (the camera brain's live pose and lens), so
// this knows nothing of cameras.
//
// A frame: RenderWorld (clears, meshes, sprites, screen filter), then
// BeginOverlay and any DrawImage/DrawText/DrawUi calls, then the window presents.
// Overlay coordinates are pixels, origin bottom-left, y up.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTypes.h"

namespace eng {

class World;
class Texture;
class Sprite;

struct CameraView {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

struct ImageOptions {
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;  // used when type is Filled
    float fillAmount = 1.0f;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float rotation = 0.0f;  // degrees, counter-clockwise about the rect's centre
    Vector4 border;         // sliced margins in pixels; zero = the sprite's own
    bool preserveAspect = false;
    bool cropToFill = false;  // with preserveAspect: cover the rect, cropping the picture's overflow
};

struct RenderStats {
    int meshDraws = 0;
    int spriteDraws = 0;
    int overlayDraws = 0;
    int particles = 0;
};

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs the window's GL context to be current. Fonts come from
    // content/fonts under the asset root, else DejaVu Sans.
    bool Init(std::string* error = nullptr);

    void RenderWorld(World& world, const CameraView& view, int width, int height);
    // The 3D view is drawn at this fraction of the window's size in each
    // direction and stretched to fill it; the overlay stays at full size.
    // Clamped to kMinRenderScale..1.
    static constexpr float kMinRenderScale = 0.25f;
    void SetRenderScale(float scale);
    float renderScale() const;

    void BeginOverlay(int width, int height);
    void DrawImage(const Rect& rect, const Sprite* sprite, Color color, const ImageOptions& options = {});
    void DrawImage(const Rect& rect, const Texture* texture, Color color, const ImageOptions& options = {});
    void DrawText(std::string_view text, const Rect& rect, float size, Color color,
                  TextAnchor alignment = TextAnchor::UpperLeft, bool wrap = true);
    // The UI's draw list, in order.
    void DrawUi(const std::vector<UiDrawItem>& items);

    // Counts since the last RenderWorld.
    const RenderStats& stats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
