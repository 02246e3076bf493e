// model-shot: renders a model from content, posed by its animations, to one
// PNG strip, so a model can be looked at without playing to where it stands.
//   model-shot --content content --model Kangaroo [--size 320x320] [--yaw 30]
//              --shot Hop:0.25 [--shot ...] --out kangaroo.png
// Shots sit side by side in the order given; a shot's clip "-" is the rest pose. The camera frames the model's rest
// bounds from the front-left, a little above; a lamp lights it the way a dark
// room would.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/EngineRegistration.h"
#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/PixelImage.h"

namespace {

struct Shot {
    std::string clip;
    float time = 0;
};

// Splits at the first colon: "Hop:0.25" gives the clip "Hop" at 0.25. Text without a colon, or
// with nothing before it, is refused.
bool ParseShot(const std::string& text, Shot& out) {
    const auto a = text.find(':');
    if (a == std::string::npos || a == 0) return false;
    out.clip = text.substr(0, a);
    char* end = nullptr;
    out.time = std::strtof(text.c_str() + a + 1, &end);
    // The number must reach the end of the text, so "Hop:0.25s" fails.
    return end && *end == '\0';
}

// Returns the exit code, so main can report and leave in one statement.
int Fail(const std::string& why) {
    std::fprintf(stderr, "model-shot: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = "content", model, out;
    int width = 320, height = 320;
    float yaw = 30;
    std::vector<Shot> shots;
    // Arguments are read as pairs of flag and value; the bound keeps argv[i + 1] within the
    // arguments.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        Shot s;
        if (flag == "--content") content = value;
        else if (flag == "--model") model = value;
        else if (flag == "--out") out = value;
        else if (flag == "--yaw") yaw = std::strtof(value.c_str(), nullptr);
        else if (flag == "--size" && std::sscanf(value.c_str(), "%dx%d", &width, &height) == 2) continue;
        else if (flag == "--shot" && ParseShot(value, s)) shots.push_back(s);
        else return Fail("bad argument " + flag + " " + value);
    }
    if (model.empty() || shots.empty() || out.empty())
        return Fail("needs --model NAME, at least one --shot CLIP:TIME and --out FILE");
    eng::RegisterEngineTypes(eng::Registry::Get());
    eng::AssetDatabase::Get().SetRoot(content);
    std::string error;
    auto mesh = eng::AssetDatabase::Get().Load<eng::Mesh>(model, &error);
    if (!mesh) return Fail(error);

    // The renderer needs a current GL context to start. Declared first, the context is also
    // destroyed after the renderer.
    eng::gl::OffscreenContext context;
    if (!context.Create(width, height, &error)) return Fail(error);
    eng::SceneRenderer renderer;
    if (!renderer.Init(&error)) return Fail(error);
    eng::World world;
    world.MakeCurrent();
    auto* settings = world.CreateGameObject("Settings")->AddComponent<eng::RenderSettings>();
    // Fog would tint the model by its distance from the camera, which here changes with the
    // model's size.
    settings->fog = false;
    settings->ambientLight = eng::Color{0.25f, 0.25f, 0.3f, 1};
    eng::GameObject* sun = world.CreateGameObject("Sun");
    sun->transform()->SetRotation(eng::Quaternion::Euler(40, 30, 0));
    sun->AddComponent<eng::Light>()->intensity = 0.9f;
    auto* renderer3d = world.CreateGameObject("Model")->AddComponent<eng::MeshRenderer>();
    renderer3d->mesh = model;

    // The box starts inside out, so the first vertex sets both corners.
    eng::Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    std::vector<eng::Matrix4x4> pose;
    // Index -1 asks for the rest pose, the same value a "-" shot uses below. Every shot shares the
    // framing found from it, so the model keeps one scale along the strip.
    mesh->Pose(-1, 0, pose);
    for (const eng::ModelPart& part : mesh->parts) {
        // Vertices of skinned parts, and of parts without a node, are taken as they stand; the
        // others are moved by their node's matrix, or they would be measured away from where they
        // are drawn.
        const eng::Matrix4x4 m = part.skin >= 0 || part.node < 0 ? eng::Matrix4x4::identity() : pose[size_t(part.node)];
        for (const auto& v : mesh->submeshes[size_t(part.submesh)].vertices) {
            const eng::Vector3 p = m.MultiplyPoint3x4(v.position);
            lo = eng::Vector3::Min(lo, p);
            hi = eng::Vector3::Max(hi, p);
        }
    }
    const eng::Vector3 centre = (lo + hi) * 0.5f;
    // Half the box's diagonal is the radius of a sphere around the whole box, so the model fits
    // from any yaw. The floor keeps the camera off the centre when the model is tiny or a single
    // point.
    const float radius = std::max(0.05f, (hi - lo).magnitude() * 0.5f);
    eng::CameraView view;
    view.fieldOfView = 35;
    view.nearClip = 0.01f;
    // The half turn makes the camera look back at the model's front; the default yaw of 30 gives
    // 210 degrees.
    const eng::Quaternion look = eng::Quaternion::Euler(15, 180 + yaw, 0);
    view.rotation = look;
    // Steps back from the centre against the view direction. 17.5 is half the field of view and
    // must change with it; the 1.1 leaves a margin. A radius of 1 gives about 1 / 0.315 * 1.1 =
    // 3.5 units.
    view.position = centre - look * eng::Vector3::forward() * (radius / std::tan(17.5f * 3.14159f / 180.0f) * 1.1f);
    eng::gl::PixelImage strip;
    strip.width = width * int(shots.size());
    strip.height = height;
    // Four bytes per pixel: three shots of 320x320 make a strip of 960x320, or 1228800 bytes.
    strip.rgba.assign(size_t(strip.width) * size_t(height) * 4, 0);
    for (size_t i = 0; i < shots.size(); ++i) {
        const Shot& s = shots[i];
        renderer3d->animation = s.clip == "-" ? -1 : mesh->FindAnimation(s.clip);
        // A negative index is right for "-" but means not found for a named clip. Leaving here
        // writes no PNG, even if earlier shots were drawn.
        if (s.clip != "-" && renderer3d->animation < 0) return Fail(model + " has no animation " + s.clip);
        renderer3d->animationTime = s.time;
        renderer.RenderWorld(world, view, width, height);
        // Read back before the next pass of the loop, which draws over the same target.
        const eng::gl::PixelImage image = eng::gl::ReadPixels(width, height, true);
        // Copied row by row because the strip's rows are longer than the shot's. Shot i starts at
        // column i * width, so the third of 320 wide shots starts at 640.
        for (int y = 0; y < height; ++y)
            std::copy_n(image.pixel(0, y), size_t(width) * 4, strip.pixel(int(i) * width, y));
    }
    if (!eng::gl::WritePng(out, strip, &error)) return Fail(error);
    std::printf("%s: %zu shots -> %s\n", model.c_str(), shots.size(), out.c_str());
    return 0;
}
