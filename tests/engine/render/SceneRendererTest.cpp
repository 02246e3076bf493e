#include <gtest/gtest.h>

#include "GlDriverLeaks.h"
#include "GlTestContext.h"
#include "GltfFixture.h"
#include "RenderContentDir.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/HighlightEffect.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ScreenFilter.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

using gl::PixelImage;
using gl::testing_support::PixelFromBottom;

constexpr int kW = 320, kH = 240;

std::shared_ptr<Material> Solid(const std::string& name, Color c) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = c;
    return m;
}

class SceneRendering : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = gl::testing_support::OpenTestWindow(kW, kH, &error);
        ASSERT_TRUE(window_) << error;
        ASSERT_TRUE(renderer_.Init(&error)) << error;
        settings_ = world_.CreateGameObject("Settings")->AddComponent<RenderSettings>();
        settings_->fog = false;
        settings_->ambientLight = Color{0.2f, 0.2f, 0.2f, 1};
        GameObject* sun = world_.CreateGameObject("Sun");
        sun->transform()->SetRotation(Quaternion::Euler(30, 20, 0));  // down and away from the camera
        sun_ = sun->AddComponent<Light>();
        view_.position = {0, 0, -4};
    }

    MeshRenderer* Cube(Vector3 at, std::shared_ptr<Material> m, const char* mesh = "Cube") {
        GameObject* go = world_.CreateGameObject("Cube");
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
        auto* r = go->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->SetSharedMaterial(std::move(m));
        return r;
    }

    PixelImage Frame() {
        renderer_.RenderWorld(world_, view_, kW, kH);
        return gl::ReadPixels(kW, kH, true);
    }
    static const uint8_t* Centre(const PixelImage& img) { return PixelFromBottom(img, kW / 2, kH / 2); }

    std::unique_ptr<WindowBackend> window_;
    World world_;
    SceneRenderer renderer_;
    RenderSettings* settings_ = nullptr;
    Light* sun_ = nullptr;
    CameraView view_;
};

TEST_F(SceneRendering, MeshesOutOfViewAreNotDrawnAndAnEdgeOnesIs) {
    Cube({0, 0, -9}, Solid("Behind", Color::green()));    // behind the eye
    Cube({30, 0, 0}, Solid("Aside", Color::blue()));      // far off to the right
    Cube({2.4f, 0, 0}, Solid("AtEdge", Color::white()));  // half in at the right edge
    Cube({0, 0, 0}, Solid("Ahead", Color::red()));
    const PixelImage img = Frame();
    EXPECT_EQ(renderer_.stats().meshDraws, 2);
    EXPECT_GT(Centre(img)[0], 100);
    EXPECT_GT(PixelFromBottom(img, kW - 2, kH / 2)[1], 20) << "the cube at the edge still shows";
}

TEST_F(SceneRendering, DrawsOnlyActiveEnabledRenderers) {
    MeshRenderer* cube = Cube({0, 0, 0}, Solid("Red", Color::red()));
    EXPECT_GT(Centre(Frame())[0], 100);
    EXPECT_EQ(renderer_.stats().meshDraws, 1);

    cube->SetEnabled(false);
    EXPECT_LT(Centre(Frame())[0], 10);
    EXPECT_EQ(renderer_.stats().meshDraws, 0);
    cube->SetEnabled(true);
    cube->gameObject()->SetActive(false);
    EXPECT_LT(Centre(Frame())[0], 10);
    cube->gameObject()->SetActive(true);
    EXPECT_GT(Centre(Frame())[0], 100);

    cube->mesh = "Teapot";
    Log::Clear();
    EXPECT_LT(Centre(Frame())[0], 10);
    EXPECT_TRUE(Log::Contains("Teapot"));
}

TEST_F(SceneRendering, ParticlesFaceTheCameraAndHideBehindMeshes) {
    GameObject* go = world_.CreateGameObject("Spray");
    go->SetActive(false);
    auto* spray = go->AddComponent<ParticleEmitter>();
    spray->burstCount = 40;
    spray->rateOverTime = 0;
    spray->startSpeed = {0, 0};
    spray->shapeRadius = 0.3f;
    spray->startSize = spray->endSize = 0.6f;
    spray->startColor = spray->endColor = Color::red();
    go->SetActive(true);
    // Seen edge-on a flat quad would vanish: the view turned sideways still sees the puffs.
    view_.position = {-4, 0, 0};
    view_.rotation = Quaternion::Euler(0, 90, 0);
    EXPECT_GT(Centre(Frame())[0], 150);
    EXPECT_EQ(renderer_.stats().particles, 40);

    Cube({-2, 0, 0}, Solid("Blue", Color::blue()));
    // The picture must outlive the pointer into it.
    const PixelImage behind = Frame();
    const uint8_t* hidden = Centre(behind);
    EXPECT_LT(hidden[0], 30);
    EXPECT_GT(hidden[2], 50);

    go->SetActive(false);
    Frame();
    EXPECT_EQ(renderer_.stats().particles, 0);
}

TEST_F(SceneRendering, TintingOneRendererLeavesTheOtherOnScreen) {
    auto shared = Solid("Key", Color::red());
    MeshRenderer* left = Cube({-1.2f, 0, 0}, shared);
    Cube({1.2f, 0, 0}, shared);
    left->material()->color = Color::green();
    PixelImage img = Frame();
    const uint8_t* l = PixelFromBottom(img, kW / 2 - 60, kH / 2);
    const uint8_t* r = PixelFromBottom(img, kW / 2 + 60, kH / 2);
    EXPECT_GT(l[1], 50);
    EXPECT_LT(l[0], 20);
    EXPECT_GT(r[0], 50);
    EXPECT_LT(r[1], 20);
}

TEST_F(SceneRendering, SecondMaterialLiesOverTheFirst) {
    MeshRenderer* cube = Cube({0, 0, 0}, Solid("Body", Color::red()));
    cube->SetMaterial(Solid("Indicator", Color::blue()), 1);
    PixelImage frame = Frame();
    const uint8_t* c = Centre(frame);
    EXPECT_GT(c[2], 100);
    EXPECT_LT(c[0], 30);
}

TEST_F(SceneRendering, MeshAssetSubmeshesTakeTheirOwnMaterials) {
    RenderContentDir dir("meshes");
    dir.Write("models/Sign.gltf", gltf_fixture::SquareDocument("", true));
    settings_->ambientLight = Color::white();
    MeshRenderer* sign = Cube({0, 0, 0}, Solid("Red", Color::red()), "Sign");
    sign->transform()->SetRotation(Quaternion::identity());
    sign->SetMaterial(Solid("Blue", Color::blue()), 1);
    PixelImage img = Frame();
    // The first triangle holds the lower right corner, the second the upper left.
    const uint8_t* lowerRight = PixelFromBottom(img, kW / 2 + 30, kH / 2 - 30);
    const uint8_t* upperLeft = PixelFromBottom(img, kW / 2 - 30, kH / 2 + 30);
    EXPECT_GT(lowerRight[0], 200);
    EXPECT_LT(lowerRight[2], 40);
    EXPECT_GT(upperLeft[2], 200);
    EXPECT_LT(upperLeft[0], 40);
}

// A skinned creature is drawn where its joints put it: standing it is taller
// than wide on screen, fallen over it is wider than tall (joint matrices that
// did not reach the shader would leave it standing, or collapse it to a dot).
TEST_F(SceneRendering, SkinnedModelsFollowTheirAnimatedJoints) {
    AssetDatabase& db = AssetDatabase::Get();
    const std::string oldRoot = db.root();
    db.SetRoot(GAME_SOURCE_DIR "/content");
    settings_->ambientLight = Color::white();
    MeshRenderer* roo = Cube({0, -1, 0}, nullptr, "Kangaroo");
    roo->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // side on
    auto extent = [&](int animation, float time) {
        roo->animation = animation;
        roo->animationTime = time;
        PixelImage img = Frame();
        int x0 = kW, x1 = -1, y0 = kH, y1 = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint8_t* p = PixelFromBottom(img, x, y);
                if (p[0] + p[1] + p[2] < 30) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        return std::pair{x1 - x0, y1 - y0};
    };
    std::string error;
    auto mesh = db.Load<Mesh>("Kangaroo", &error);
    ASSERT_TRUE(mesh) << error;
    const auto [standW, standH] = extent(-1, 0);
    const auto [fallW, fallH] = extent(mesh->FindAnimation("Fall"), 1.2f);
    EXPECT_GT(standH, 60);
    EXPECT_GT(standH, fallH + 20);
    EXPECT_GT(fallW, fallH);
    EXPECT_EQ(renderer_.stats().meshDraws, int(mesh->parts.size()));
    db.SetRoot(oldRoot);
}

TEST_F(SceneRendering, MainLightAmbientFogAndEmissionShapeTheColour) {
    MeshRenderer* cube = Cube({0, 0, 0}, Solid("Grey", Color::white()));
    int full = Centre(Frame())[0];
    sun_->intensity = 0.1f;
    int dim = Centre(Frame())[0];
    EXPECT_LT(dim, full - 60);
    sun_->color = Color{1, 0, 0, 1};
    sun_->intensity = 1;
    PixelImage red = Frame();
    EXPECT_GT(Centre(red)[0], Centre(red)[2] + 60);

    settings_->fog = true;
    settings_->fogColor = Color{0, 0, 1, 1};
    settings_->fogDensity = 2.0f;
    PixelImage fogged = Frame();
    EXPECT_GT(Centre(fogged)[2], 200);
    EXPECT_GT(PixelFromBottom(fogged, 5, 5)[2], 240);  // the background is the fog
    settings_->fog = false;

    cube->material()->SetColor("_EmissionColor", Color{0, 1, 0, 1});
    EXPECT_GT(Centre(Frame())[1], 200);
}

// The square of the glTF fixture facing the camera, painted white, with an
// emission factor and its own normal and emission maps (image files beside it).
std::string MappedSquare(const std::string& normalImage, const std::string& emissionImage, Color emission) {
    std::string doc = gltf_fixture::SquareDocument("", false);
    doc.replace(doc.find(R"("indices": 3})"), 13, R"("indices": 3, "material": 0})");
    doc.pop_back();
    std::string maps, images;
    int n = 0;
    for (auto [slot, file] : {std::pair{"normalTexture", normalImage}, {"emissiveTexture", emissionImage}}) {
        if (file.empty()) continue;
        maps += std::string(R"(, ")") + slot + R"(": {"index": )" + std::to_string(n) + "}";
        images += std::string(n ? ", " : "") + R"({"uri": ")" + file + R"("})";
        ++n;
    }
    std::string textures;
    for (int i = 0; i < n; ++i) textures += std::string(i ? ", " : "") + R"({"source": )" + std::to_string(i) + "}";
    doc += R"(, "materials": [{"emissiveFactor": [)" + std::to_string(emission.r) + ", " + std::to_string(emission.g) +
           ", " + std::to_string(emission.b) + "]" + maps + R"(}], "textures": [)" + textures + R"(], "images": [)" +
           images + "]}";
    return doc;
}

// A normal map turns the surface towards or away from the light along the
// image's own axes (x along u, y along v, as glTF's maps are drawn), and an
// emission map masks the glow texel by texel. A frame built the wrong way
// round lights the wrong tilt; maps that never reach the shader light all alike.
TEST_F(SceneRendering, ModelNormalAndEmissionMapsShadeTheirSurface) {
    RenderContentDir dir("maps");
    settings_->ambientLight = Color::black();
    auto solid = [&](const std::string& file, std::vector<uint8_t> rgba, int w) {
        gl::PixelImage img{w, 1, std::move(rgba)};
        ASSERT_TRUE(gl::WritePng(dir.Path("models/" + file), img));
    };
    auto shade = [&](const std::string& model, Vector3 sunEuler) {
        MeshRenderer* r = Cube({0, 0, 0}, nullptr, model.c_str());
        r->transform()->SetRotation(Quaternion::identity());
        sun_->transform()->SetRotation(Quaternion::Euler(sunEuler.x, sunEuler.y, sunEuler.z));
        const int red = Centre(Frame())[0];
        r->gameObject()->SetActive(false);
        return red;
    };
    const Vector3 fromLeft{0, 45, 0}, fromAbove{45, 0, 0};
    dir.Write("models/Plain.gltf", MappedSquare("", "", Color::black()));
    solid("flat.png", {128, 128, 255, 255}, 1);
    dir.Write("models/Flat.gltf", MappedSquare("flat.png", "", Color::black()));
    const int plain = shade("Plain", fromLeft);
    EXPECT_NEAR(plain, 180, 12) << "lit at 45 degrees";
    EXPECT_NEAR(shade("Flat", fromLeft), plain, 6) << "a flat map changes nothing";
    const struct {
        const char* name;
        std::vector<uint8_t> texel;
        Vector3 sun;
        bool lit;
    } tilts[] = {
        {"TowardsMinusU", {37, 128, 218, 255}, fromLeft, true},
        {"TowardsPlusU", {218, 128, 218, 255}, fromLeft, false},
        {"TowardsPlusV", {128, 218, 218, 255}, fromAbove, true},
        {"TowardsMinusV", {128, 37, 218, 255}, fromAbove, false},
    };
    for (const auto& t : tilts) {
        solid(std::string(t.name) + ".png", t.texel, 1);
        dir.Write(std::string("models/") + t.name + ".gltf",
                  MappedSquare(std::string(t.name) + ".png", "", Color::black()));
        const int red = shade(t.name, t.sun);
        if (t.lit) {
            EXPECT_GT(red, plain + 50) << t.name << " faces the light";
        } else {
            EXPECT_LT(red, 25) << t.name << " turns away from it";
        }
    }

    sun_->intensity = 0;
    solid("half.png", {0, 0, 0, 255, 255, 255, 255, 255}, 2);
    dir.Write("models/Glow.gltf", MappedSquare("flat.png", "half.png", Color::green()));
    MeshRenderer* glow = Cube({0, 0, 0}, nullptr, "Glow");
    glow->transform()->SetRotation(Quaternion::identity());
    PixelImage img = Frame();
    EXPECT_LT(PixelFromBottom(img, kW / 2 - 30, kH / 2)[1], 20) << "the map's black half does not glow";
    EXPECT_GT(PixelFromBottom(img, kW / 2 + 30, kH / 2)[1], 230) << "its white half glows the factor's green";
}

TEST_F(SceneRendering, LampsLightNearbySurfacesInTheirColour) {
    sun_->intensity = 0;
    settings_->ambientLight = Color::black();
    Cube({0, 0, 0}, Solid("Grey", Color::white()));
    GameObject* lampObj = world_.CreateGameObject("Lamp");
    lampObj->transform()->SetPosition({0, 0, -1.5f});  // between the camera and the cube
    auto* lamp = lampObj->AddComponent<Light>();
    lamp->type = LightType::Point;
    lamp->color = Color::green();
    lamp->range = 5;
    PixelImage green = Frame();
    EXPECT_GT(Centre(green)[1], 100);
    EXPECT_LT(Centre(green)[0], 10);
    lamp->color = Color::red();
    PixelImage red = Frame();
    EXPECT_GT(Centre(red)[0], 100);
    EXPECT_LT(Centre(red)[1], 10);
    lamp->range = 0.5f;  // too short to reach the cube
    EXPECT_LT(Centre(Frame())[0], 10);
}

// Several lamps, each reaching one cube of a row: every cube takes its own
// lamp's colour and none another's (a lamp left out of a mesh it reaches, or
// handed to a mesh with another's colour, shows at once).
TEST_F(SceneRendering, EachMeshIsLitByTheLampsThatReachIt) {
    sun_->intensity = 0;
    settings_->ambientLight = Color::black();
    view_.position = {0, 0, -6};
    const Color colours[3] = {Color::red(), Color::green(), Color::blue()};
    for (int i = 0; i < 3; ++i) {
        const float x = float(i - 1) * 1.8f;
        Cube({x, 0, 0}, Solid("Grey", Color::white()))->transform()->SetRotation(Quaternion::identity());
        GameObject* lampObj = world_.CreateGameObject("Lamp");
        lampObj->transform()->SetPosition({x, 0, -1.2f});
        auto* lamp = lampObj->AddComponent<Light>();
        lamp->type = LightType::Point;
        lamp->color = colours[i];
        lamp->range = 1.3f;
    }
    PixelImage img = Frame();
    const int xs[3] = {kW / 2 - 58, kW / 2, kW / 2 + 58};
    for (int i = 0; i < 3; ++i) {
        const uint8_t* p = PixelFromBottom(img, xs[i], kH / 2);
        for (int c = 0; c < 3; ++c) {
            if (c == i) EXPECT_GT(p[c], 40) << "cube " << i << " lit by its lamp";
            else EXPECT_LT(p[c], 8) << "cube " << i << " not lit by lamp " << c;
        }
    }
}

// Drawn at a reduced scale the view is stretched over the whole window, the
// same shape in the same place, and the overlay is still drawn at full size.
TEST_F(SceneRendering, AReducedRenderScaleFillsTheWindowWithTheSameView) {
    Cube({0, 0, 0}, Solid("Red", Color::red()));
    Cube({2.2f, 1.4f, 1}, Solid("Green", Color::green()));
    PixelImage full = Frame();
    renderer_.SetRenderScale(0.5f);
    EXPECT_EQ(renderer_.renderScale(), 0.5f);
    PixelImage half = Frame();
    size_t differ = 0;
    for (size_t i = 0; i < full.rgba.size(); i += 4)
        differ += std::abs(int(full.rgba[i]) - int(half.rgba[i])) > 60 ||
                  std::abs(int(full.rgba[i + 1]) - int(half.rgba[i + 1])) > 60;
    // Only the edges soften: far less than a hundredth of the picture changes much.
    EXPECT_LT(differ, full.rgba.size() / 4 / 100);
    EXPECT_GT(Centre(half)[0], 100);
    renderer_.SetRenderScale(0.0f);
    EXPECT_EQ(renderer_.renderScale(), SceneRenderer::kMinRenderScale);
    renderer_.SetRenderScale(1.0f);
    EXPECT_EQ(Frame().rgba, full.rgba);
}

TEST_F(SceneRendering, HighlightOnAParentMakesTheChildGlow) {
    GameObject* item = world_.CreateGameObject("Item");
    auto* glow = item->AddComponent<HighlightEffect>();
    glow->innerGlowColor = Color{0, 0, 1, 1};
    MeshRenderer* cube = Cube({0, 0, 0}, Solid("Red", Color::red()));
    cube->transform()->SetParent(item->transform());
    int none = Centre(Frame())[2];
    glow->innerGlow = 1.0f;
    int lit = Centre(Frame())[2];
    EXPECT_GT(lit, none + 40);
    glow->SetEnabled(false);
    EXPECT_NEAR(Centre(Frame())[2], none, 2);
}

TEST_F(SceneRendering, TexturesFromContentAndTheMissingTextureChecker) {
    RenderContentDir dir("textures");
    ASSERT_TRUE(gl::WritePng(dir.Path("textures/Moss.png"), gl::MakeSolidImage(4, 4, 0, 255, 0, 255)));
    auto moss = AssetDatabase::Get().Load<Texture>("Moss");
    ASSERT_TRUE(moss);
    view_.position = {0, 0, -1.5f};
    settings_->ambientLight = Color::white();
    sun_->intensity = 0;
    auto mat = Solid("Wall", Color::white());
    mat->mainTexture = moss;
    Cube({0, 0, 0}, mat, "Quad")->transform()->SetRotation(Quaternion::identity());
    PixelImage frame = Frame();
    const uint8_t* c = Centre(frame);
    EXPECT_GT(c[1], 200);
    EXPECT_LT(c[0], 30);

    mat->mainTexture = AssetDatabase::Get().Load<Texture>("NotPaintedYet");
    ASSERT_TRUE(mat->mainTexture && mat->mainTexture->missing);
    PixelImage checker = Frame();
    // Magenta and black checks across the quad.
    bool magenta = false, black = false;
    for (int x = kW / 2 - 40; x < kW / 2 + 40; ++x) {
        const uint8_t* p = PixelFromBottom(checker, x, kH / 2);
        magenta |= p[0] > 200 && p[2] > 200 && p[1] < 40;
        black |= p[0] < 30 && p[1] < 30 && p[2] < 30;
    }
    EXPECT_TRUE(magenta);
    EXPECT_TRUE(black);
}

TEST_F(SceneRendering, ScreenFilterComponentSwitchesTheTelevisionLook) {
    Cube({0, 0, 0}, Solid("Red", Color::red()));
    GameObject* cam = world_.CreateGameObject("MainCamera");
    auto* filter = cam->AddComponent<ScreenFilter>();
    filter->SetEnabled(false);
    PixelImage plain = Frame();
    filter->SetEnabled(true);
    PixelImage tv = Frame();
    size_t changed = 0;
    for (size_t i = 0; i < plain.rgba.size(); i += 4) changed += std::abs(int(plain.rgba[i]) - int(tv.rgba[i])) > 3;
    EXPECT_GT(changed, plain.rgba.size() / 4 / 4);
    filter->SetEnabled(false);
    EXPECT_EQ(Frame().rgba, plain.rgba);
}

TEST_F(SceneRendering, SpriteRendererDrawsItsSpriteFacingTheCamera) {
    RenderContentDir dir("sprites");
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Poster";
    sprite->file = dir.Path("sprites/Poster.png");
    sprite->size = {100, 100};
    sprite->border = {20, 20, 20, 20};
    // White 20 px frame around a yellow middle.
    PixelImage px = gl::MakeSolidImage(100, 100, 255, 255, 255, 255);
    for (int y = 20; y < 80; ++y)
        for (int x = 20; x < 80; ++x) px.pixel(x, y)[2] = 0;
    ASSERT_TRUE(gl::WritePng(sprite->file, px));
    GameObject* go = world_.CreateGameObject("Poster");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {2, 2};  // stretched to 200 px worth; the frame stays 0.2 units wide
    PixelImage frame = Frame();
    const uint8_t* c = Centre(frame);
    EXPECT_GT(c[0], 200);  // unlit: full yellow whatever the light
    EXPECT_GT(c[1], 200);
    EXPECT_LT(c[2], 40);
    // One unit is about 52 px at this distance: the frame covers the outer ~10 px.
    EXPECT_GT(PixelFromBottom(frame, kW / 2 + 47, kH / 2)[2], 200);
    EXPECT_LT(PixelFromBottom(frame, kW / 2 + 32, kH / 2)[2], 40);
    EXPECT_EQ(renderer_.stats().spriteDraws, 1);
    sr->SetEnabled(false);
    EXPECT_LT(Centre(Frame())[0], 10);
}

// A wide picture in a square box: fitted, it leaves bands above and below;
// cropped to fill, it covers the box and shows its middle.
TEST_F(SceneRendering, PicturesKeepTheirShapeFittedOrCroppedToFill) {
    RenderContentDir dir("ui-aspect");
    auto wide = std::make_shared<Sprite>();
    wide->name = "Wide";
    wide->file = dir.Path("sprites/Wide.png");
    wide->size = {200, 100};
    // Red left quarter, green middle, blue right quarter.
    gl::PixelImage px = gl::MakeSolidImage(200, 100, 0, 255, 0, 255);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (x < 50 || x >= 150) px.pixel(x, y)[1] = 0, px.pixel(x, y)[x < 50 ? 0 : 2] = 255;
    ASSERT_TRUE(gl::WritePng(wide->file, px));
    AssetDatabase::Get().Put(typeid(Sprite), "Wide", wide);

    auto draw = [&](bool crop) {
        renderer_.RenderWorld(world_, view_, kW, kH);
        renderer_.BeginOverlay(kW, kH);
        std::vector<UiDrawItem> items(1);
        items[0].sprite = "Wide";
        items[0].centre = {160, 120};
        items[0].size = {100, 100};
        items[0].color = Color::white();
        items[0].preserveAspect = true;
        items[0].cropToFill = crop;
        renderer_.DrawUi(items);
        return gl::ReadPixels(kW, kH, true);
    };
    PixelImage fitted = draw(false);
    EXPECT_LT(PixelFromBottom(fitted, 160, 165)[1], 40);   // the band above the picture is empty
    EXPECT_GT(PixelFromBottom(fitted, 115, 120)[0], 200);  // the whole width shows: red at the left
    PixelImage cropped = draw(true);
    EXPECT_GT(PixelFromBottom(cropped, 160, 165)[1], 200);  // the box is covered
    EXPECT_GT(PixelFromBottom(cropped, 115, 120)[1], 200);  // only the green middle shows
    EXPECT_LT(PixelFromBottom(cropped, 115, 120)[0], 40);
    EXPECT_LT(PixelFromBottom(cropped, 215, 120)[1], 40);  // nothing spills outside the box
}

TEST_F(SceneRendering, OverlayDrawsTheUiListOverTheWorld) {
    RenderContentDir dir("ui");
    // A 30x30 sprite: 10 px white border around a red middle.
    auto frame = std::make_shared<Sprite>();
    frame->name = "Frame";
    frame->file = dir.Path("sprites/Frame.png");
    frame->size = {30, 30};
    frame->border = {10, 10, 10, 10};
    gl::PixelImage px = gl::MakeSolidImage(30, 30, 255, 255, 255, 255);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) px.pixel(x, y)[1] = px.pixel(x, y)[2] = 0;
    ASSERT_TRUE(gl::WritePng(frame->file, px));
    AssetDatabase::Get().Put(typeid(Sprite), "Frame", frame);

    Cube({0, 0, 0}, Solid("Red", Color::red()));
    renderer_.RenderWorld(world_, view_, kW, kH);
    renderer_.BeginOverlay(kW, kH);
    std::vector<UiDrawItem> items(4);
    items[3].sprite = "NoSuchSprite";  // drawn as the checker, not silently white
    items[3].centre = {290, 40};
    items[3].size = {40, 40};
    items[3].color = Color::white();
    items[0].sprite = "Frame";  // sliced 120x100 panel at the lower left
    items[0].imageType = ImageType::Sliced;
    items[0].centre = {70, 60};
    items[0].size = {120, 100};
    items[0].color = Color::white();
    items[1].imageType = ImageType::Filled;  // a bar filled to one half
    items[1].fillMethod = FillMethod::Horizontal;
    items[1].fillAmount = 0.5f;
    items[1].centre = {260, 200};
    items[1].size = {100, 20};
    items[1].color = Color::green();
    items[2].kind = UiDrawItem::Kind::Text;
    items[2].text = "00:05";
    items[2].fontSize = 24;
    items[2].alignment = TextAnchor::MiddleCenter;
    items[2].centre = {160, 220};
    items[2].size = {160, 40};
    items[2].color = Color::white();
    renderer_.DrawUi(items);
    PixelImage img = gl::ReadPixels(kW, kH, true);

    // The border stays 10 px wide however far the panel stretches.
    const uint8_t* edge = PixelFromBottom(img, 10 + 5, 10 + 50);
    const uint8_t* inside = PixelFromBottom(img, 10 + 15, 10 + 50);
    EXPECT_GT(edge[1], 200);
    EXPECT_LT(inside[1], 40);
    EXPECT_GT(inside[0], 200);
    // The bar shows its left half only.
    EXPECT_GT(PixelFromBottom(img, 230, 200)[1], 200);
    EXPECT_LT(PixelFromBottom(img, 290, 200)[1], 40);
    // Text glyphs in their box, the world still visible in the middle.
    int bright = 0;
    for (int y = 200; y < 240; ++y)
        for (int x = 80; x < 240; ++x) bright += PixelFromBottom(img, x, y)[2] > 200;
    EXPECT_GT(bright, 30);
    EXPECT_GT(Centre(img)[0], 100);
    bool magenta = false, black = false;
    for (int x = 272; x < 308; ++x) {
        const uint8_t* p = PixelFromBottom(img, x, 40);
        magenta |= p[0] > 200 && p[1] < 40 && p[2] > 200;
        black |= p[0] < 30 && p[1] < 30 && p[2] < 30;
    }
    EXPECT_TRUE(magenta && black);
}

TEST_F(SceneRendering, OverlayImageFromATextureAndRotatedSprite) {
    renderer_.RenderWorld(world_, view_, kW, kH);
    renderer_.BeginOverlay(kW, kH);
    ImageOptions turned;
    turned.rotation = 90;
    renderer_.DrawImage(Rect{100, 110, 120, 20}, static_cast<const Sprite*>(nullptr), Color::white(), turned);
    PixelImage img = gl::ReadPixels(kW, kH, true);
    EXPECT_GT(PixelFromBottom(img, 160, 160)[0], 200);
    EXPECT_LT(PixelFromBottom(img, 105, 120)[0], 30);
}

}  // namespace
}  // namespace eng
