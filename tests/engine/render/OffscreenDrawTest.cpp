/*
 * Renders small scenes into a hidden window and checks the result by sampling pixels. The fixture
 * opens the window, sets up the device and uploads a cube; tests then clear, begin a scene or an
 * overlay, draw, and read the frame back. Lighting and textures are judged on meshes, while fills,
 * rotation and blending are judged on overlay quads. Sample points count from the bottom left, and
 * thresholds are loose enough for small rendering differences.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GlDriverLeaks.h"
#include "GlTestContext.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/GlTexture.h"
#include "engine/render/gl/GpuMesh.h"

namespace eng::gl {
namespace {

using testing_support::PixelFromBottom;

constexpr int kW = 320, kH = 240;
const Color kBackground{0.05f, 0.05f, 0.10f, 1};

class OffscreenDraw : public testing::Test {
protected:
    // The order matters: opening the window provides the GL context that Init, the mesh upload and
    // the clear all need.
    void SetUp() override {
        std::string error;
        window_ = testing_support::OpenTestWindow(kW, kH, &error);
        ASSERT_TRUE(window_) << error;
        ASSERT_EQ(window_->width(), kW);
        ASSERT_TRUE(device_.Init(&error)) << error;
        cube_.Upload(MakeBox());
        Framebuffer::BindDefault(kW, kH);
        device_.Clear(kBackground);
    }

    // The camera stands 3 before the origin looking along +Z. The view matrix is the inverse of
    // the camera's placement, and it stands on the right of the product so that it applies before
    // the projection.
    SceneParams Scene() const {
        SceneParams s;
        Vector3 eye{0, 0, -3};
        Matrix4x4 view = Matrix4x4::TRS(eye, Quaternion::identity(), Vector3::one()).inverse();
        s.viewProjection = Matrix4x4::Perspective(60, float(kW) / kH, 0.1f, 100) * view;
        s.cameraPosition = eye;
        s.lightDirection = Vector3{0.3f, -0.6f, 1.0f};
        s.lightColor = Color::white();
        s.lightIntensity = 1.0f;
        s.ambient = Color{0.2f, 0.2f, 0.2f, 1};
        return s;
    }

    // A red cube, turned so three faces show, with the given tweaks; returns the frame.
    PixelImage DrawCube(SceneParams scene, SurfaceParams surface) {
        // Clearing first lets a test call this repeatedly without traces of the last cube. It
        // draws to and reads from whichever framebuffer the caller has bound, which the screen
        // filter test relies on.
        device_.Clear(kBackground);
        device_.BeginScene(scene);
        device_.DrawMesh(cube_, Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(25, 40, 0), Vector3::one()), surface);
        // Rows must come back top first, because PixelFromBottom finds y = 0 in the image's last
        // row.
        return ReadPixels(kW, kH, true);
    }

    // Members are destroyed in reverse order, so the mesh and the device go before the window and
    // its context.
    std::unique_ptr<WindowBackend> window_;
    GlDevice device_;
    GpuMesh cube_;
};

SurfaceParams Red() {
    SurfaceParams s;
    s.color = Color::red();
    return s;
}

// Runs the whole path at once: a lit mesh, then the overlay on top of it, then a PNG written and
// loaded again.
TEST_F(OffscreenDraw, LitCubeTexturedQuadAndTextGiveANonBlankPng) {
    GlTexture checker;
    checker.Upload(MakeCheckerImage(64, 4), true, false);
    FontAtlas font;
    std::string error;
    ASSERT_TRUE(font.Load(FontAtlas::DefaultFontPath("/nonexistent"), 48, &error)) << error;

    device_.BeginScene(Scene());
    device_.DrawMesh(cube_, Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(25, 40, 0), Vector3::one()), Red());
    device_.BeginOverlay(kW, kH);
    OverlayQuad quad;
    quad.x = 10;
    quad.y = 10;
    quad.width = quad.height = 64;
    quad.texture = &checker;
    device_.DrawQuad(quad);
    TextLayoutOptions opt;
    opt.size = 28;
    device_.DrawGlyphs(font, font.Layout("Hello", TextRect{0, kH - 40.0f, float(kW), 40}, opt), Color::white());

    auto path = (std::filesystem::temp_directory_path() / "render_offscreen_scene.png").string();
    ASSERT_TRUE(window_->SaveScreenshot(path, &error)) << error;
    PixelImage png;
    ASSERT_TRUE(LoadImageFile(path, png, &error)) << error;
    std::filesystem::remove(path);
    ASSERT_EQ(png.width, kW);
    ASSERT_EQ(png.height, kH);

    // The background as bytes: 0.05 * 255 is about 13 and 0.10 * 255 about 26. The tolerance of 8
    // below absorbs rounding, and at least a tenth of the frame, 7680 pixels, must differ.
    const uint8_t bg[4] = {13, 13, 26, 255};
    EXPECT_GT(CountPixelsDifferentFrom(png, bg, 8), size_t(kW * kH / 10));
    const uint8_t* centre = PixelFromBottom(png, kW / 2, kH / 2);
    EXPECT_GT(centre[0], 60);  // lit red
    EXPECT_LT(centre[1], 30);
    // The checker shows both of its colours.
    const uint8_t* a = PixelFromBottom(png, 12, 12);
    // The quad begins at x = 10 and is 64 wide, so its four cells are 16 pixels each; samples 16
    // apart fall in neighbouring cells.
    const uint8_t* b = PixelFromBottom(png, 12 + 16, 12);
    EXPECT_NE(a[0], b[0]);
    // White glyph pixels in the text strip.
    int bright = 0;
    // Green tells the text apart, since both the red cube and the background have little of it.
    for (int y = kH - 40; y < kH; ++y)
        for (int x = 0; x < kW; ++x) bright += PixelFromBottom(png, x, y)[1] > 200;
    EXPECT_GT(bright, 50);
}

TEST_F(OffscreenDraw, LightAmbientFogAndGlowChangeTheSurface) {
    auto centre = [&](const PixelImage& img) { return PixelFromBottom(img, kW / 2, kH / 2)[0]; };
    SceneParams scene = Scene();
    int lit = centre(DrawCube(scene, Red()));

    // This low light stays in force for the glow and emission checks below; only the fog check
    // starts from a fresh scene.
    scene.lightIntensity = 0.1f;
    int dim = centre(DrawCube(scene, Red()));
    EXPECT_LT(dim, lit - 40);

    SceneParams foggy = Scene();
    foggy.fogColor = Color{0, 0.5f, 0, 1};
    foggy.fogDensity = 3.0f;
    // Dense fog nearly replaces the surface colour: red falls away and green nears the fog's own
    // 0.5 * 255, about 128.
    PixelImage fogged = DrawCube(foggy, Red());
    EXPECT_LT(PixelFromBottom(fogged, kW / 2, kH / 2)[0], 20);
    EXPECT_GT(PixelFromBottom(fogged, kW / 2, kH / 2)[1], 100);

    SurfaceParams glowing = Red();
    glowing.innerGlow = 1.0f;
    glowing.glowColor = Color{0, 0, 1, 1};
    // Neither the red surface nor the white light can give it much blue, so the blue must come
    // from the glow.
    EXPECT_GT(PixelFromBottom(DrawCube(scene, glowing), kW / 2, kH / 2)[2], 40);

    SurfaceParams emissive = Red();
    emissive.emission = Color{0, 1, 0, 1};
    EXPECT_GT(PixelFromBottom(DrawCube(scene, emissive), kW / 2, kH / 2)[1], 200);
}

TEST_F(OffscreenDraw, TextureOffsetShiftsTheImage) {
    // Left half white, right half black; an offset of half a tile swaps them.
    PixelImage half = MakeSolidImage(8, 8, 0, 0, 0, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) half.pixel(x, y)[0] = half.pixel(x, y)[1] = half.pixel(x, y)[2] = 255;
    GlTexture tex;
    tex.Upload(half, true, false);
    GpuMesh quad(MakeQuad(2, 2));
    SceneParams scene = Scene();
    // Full white ambient and no directional light show the texture's colours unshaded.
    scene.ambient = Color::white();
    scene.lightIntensity = 0;
    auto draw = [&](Vector2 offset) {
        device_.Clear(kBackground);
        device_.BeginScene(scene);
        SurfaceParams s;
        s.texture = &tex;
        s.textureOffset = offset;
        device_.DrawMesh(quad, Matrix4x4::identity(), s);
        return ReadPixels(kW, kH, true);
    };
    PixelImage plain = draw({0, 0});
    PixelImage shifted = draw({0.5f, 0});
    // At distance 3 with a 60 degree view, one unit covers about 69 pixels, so 30 pixels is 0.43
    // units, well inside the quad's half width of 1. The samples read u at about 0.28 and 0.72,
    // clear of the edges between black and white.
    int leftX = kW / 2 - 30, rightX = kW / 2 + 30;
    EXPECT_GT(PixelFromBottom(plain, leftX, kH / 2)[0], 200);
    EXPECT_LT(PixelFromBottom(plain, rightX, kH / 2)[0], 50);
    EXPECT_LT(PixelFromBottom(shifted, leftX, kH / 2)[0], 50);
    EXPECT_GT(PixelFromBottom(shifted, rightX, kH / 2)[0], 200);
}

// The rectangle spans (100, 70) to (200, 170), and half of each fill is kept. Horizontal from
// origin 0 keeps x up to 150, and origin 1 keeps the other side. Radial90 keeps 45 degrees from
// straight up: (110, 160) lies about 6 degrees round from the corner, (190, 80) about 84.
TEST_F(OffscreenDraw, FillAmountCutsTheImage) {
    struct Case {
        FillMethod method;
        int origin;
        int keptX, keptY, cutX, cutY;  // sample points inside the 100x100 rect at (100, 70)
    } cases[] = {
        {FillMethod::Horizontal, 0, 120, 120, 180, 120},
        {FillMethod::Horizontal, 1, 180, 120, 120, 120},
        {FillMethod::Vertical, 0, 150, 80, 150, 160},
        {FillMethod::Radial360, 2, 170, 150, 130, 150},  // from the top, clockwise: the right half
        {FillMethod::Radial180, 0, 120, 100, 180, 100},  // about the bottom edge, clockwise from the left
        {FillMethod::Radial90, 0, 110, 160, 190, 80},    // about the bottom-left corner, clockwise from up
    };
    for (const auto& c : cases) {
        device_.Clear(kBackground);
        device_.BeginOverlay(kW, kH);
        OverlayQuad q;
        q.x = 100;
        q.y = 70;
        q.width = q.height = 100;
        q.fill = c.method;
        q.fillOrigin = c.origin;
        q.fillAmount = 0.5f;
        device_.DrawQuad(q);
        PixelImage img = ReadPixels(kW, kH, true);
        EXPECT_GT(PixelFromBottom(img, c.keptX, c.keptY)[0], 200) << int(c.method) << "/" << c.origin;
        EXPECT_LT(PixelFromBottom(img, c.cutX, c.cutY)[0], 50) << int(c.method) << "/" << c.origin;
    }
}

TEST_F(OffscreenDraw, OverlayColourAlphaAndRotation) {
    device_.BeginOverlay(kW, kH);
    OverlayQuad q;
    q.x = 100;
    q.y = 100;
    q.width = 120;
    q.height = 20;
    q.color = Color{1, 0, 0, 0.5f};
    // The quad covered x 100 to 220 and y 100 to 120; turned, it covers x 150 to 170 and y 50 to
    // 170. So (160, 160) is now inside and (110, 110) outside.
    q.rotation = 90;  // stands upright about its centre (160, 110)
    device_.DrawQuad(q);
    PixelImage img = ReadPixels(kW, kH, true);
    const uint8_t* up = PixelFromBottom(img, 160, 160);
    // Blending gives 0.5 * 255 + 0.5 * 13, about 134, which is within the tolerance.
    EXPECT_NEAR(up[0], 128, 12);                       // half-transparent red over the dark background
    EXPECT_LT(PixelFromBottom(img, 110, 110)[0], 30);  // the unrotated end is empty
}

TEST_F(OffscreenDraw, ScreenFilterAltersTheFrameButKeepsItRecognisable) {
    Framebuffer target;
    ASSERT_TRUE(target.Ensure(kW, kH));
    target.Bind();
    PixelImage plain = DrawCube(Scene(), Red());
    // Switches away from the target before it is used as the filter's source, as GL leaves reading
    // a texture while drawing into it undefined.
    Framebuffer::BindDefault(kW, kH);
    device_.DrawScreenFilter(target, Vector2{float(kW), float(kH)}, 1.5f);
    PixelImage filtered = ReadPixels(kW, kH, true);
    size_t changed = 0;
    for (size_t i = 0; i < plain.rgba.size(); i += 4)
        changed += std::abs(int(plain.rgba[i]) - int(filtered.rgba[i])) > 3 ||
                   std::abs(int(plain.rgba[i + 1]) - int(filtered.rgba[i + 1])) > 3;
    // Four bytes make a pixel, so this asks for more than a third of the 76800 pixels to have
    // changed in red or green by over 3 steps.
    EXPECT_GT(changed, plain.rgba.size() / 4 / 3);
    const uint8_t* c = PixelFromBottom(filtered, kW / 2, kH / 2);
    EXPECT_GT(c[0], c[2] + 30);  // still a red cube in the middle
}

// A failed load reports false and names the file, yet leaves a usable texture 64 wide, so drawing
// can go on with it.
TEST_F(OffscreenDraw, MissingTextureFileGivesTheChecker) {
    GlTexture tex;
    std::string error;
    EXPECT_FALSE(tex.LoadFile("/nonexistent/wall.png", &error));
    EXPECT_NE(error.find("wall.png"), std::string::npos);
    ASSERT_TRUE(tex.valid());
    EXPECT_EQ(tex.width(), 64);
}

}  // namespace
}  // namespace eng::gl
