#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/AdOverlay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/KeyNames.h"
#include "engine/input/ScriptPlayer.h"
#include "engine/platform/AppFocus.h"
#include "engine/platform/WindowBackend.h"
#include "engine/platform/WindowInput.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/FrameFence.h"
#include "engine/services/Services.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "game/storage/FrameSettings.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

void SetScreenSize(eng::World& world, int w, int h) {
    eng::CameraSystem::For(world).SetScreenSize(w, h);
    world.System<eng::UiSystem>().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
}

bool ScriptedViewer(const Options& o) {
    for (const auto& a : o.serviceArgs)
        if (a == "--viewer" || a == "--consent") return true;
    return false;
}

eng::CameraView ViewOf(eng::World& world) {
    eng::CameraView v;
    if (eng::Camera* cam = eng::Camera::Main(world)) {
        v.position = cam->transform()->position();
        v.rotation = cam->transform()->rotation();
        v.fieldOfView = cam->fieldOfView;
        v.nearClip = cam->nearClipPlane;
        v.farClip = cam->farClipPlane;
    }
    return v;
}

}  // namespace

int RunWindowed(GameApp& game, eng::ScriptPlayer* script) {
    const Options& o = game.options();
    eng::WindowOptions wo;
    if (!eng::ParseWindowSize(o.size, wo)) {
        eng::Log::Error("Unknown window size '" + o.size + "' (use 1280x720, portrait or landscape)");
        return 2;
    }
    wo.title = "Horror Adventure";
    wo.vsync = o.vsync;
    eng::WindowBackend win;
    std::string err;
    if (!win.Open(wo, &err)) {
        eng::Log::Warning("No window could be opened (" + err + ")");
        return kNoWindow;
    }
    eng::Log::Info("OpenGL: " + win.DescribeContext());
    for (const auto& shot : o.screenshots) win.RequestScreenshot(shot.frame, shot.file);
    eng::SceneRenderer renderer;
    if (!renderer.Init(&err)) {
        eng::Log::Error("The renderer could not start: " + err);
        return 1;
    }
    eng::World& world = game.world();
    world.System<eng::AudioSystem>().SetBackend(std::make_unique<eng::SdlMixerAudioBackend>());
    int width = win.width(), height = win.height();
    SetScreenSize(world, width, height);
    world.System<eng::UiSystem>().SetSafeInsets({o.safeInsets[0], o.safeInsets[1], o.safeInsets[2], o.safeInsets[3]});
    // The player answers ads and the consent form with the panel's buttons,
    // unless the run is scripted (a test or a replay decides for them).
    if (eng::Services* s = eng::Services::Current(); s && !script && !ScriptedViewer(o)) s->SetInteractive(true);

    AdOverlay overlay;
    eng::AppFocus focus(world, eng::Services::Current());
    const eng::KeyBindings keys = eng::KeyBindings::Load(o.dataDir + "/keys.txt");
    std::vector<eng::WindowEvent> events;
    std::vector<eng::InputEvent> input;
    auto last = Clock::now();
    bool altHeld = false;
    eng::gl::FrameFence fence;
    for (long f = 0; o.frames < 0 || f < o.frames; ++f) {
        events.clear();
        if (!win.PollEvents(events) || game.wantsToQuit()) break;
        for (const auto& e : events)
            if (e.type == eng::WindowEvent::Type::Resize) {
                width = e.width;
                height = e.height;
                SetScreenSize(world, width, height);
            }
        // Scripted runs are told nothing of the desktop around them: a test's
        // window losing focus must not pause it.
        if (!script) focus.Handle(events);
        // The player's own keys become the names the game reads; a moved default key goes quiet.
        for (auto& e : events)
            if (e.type == eng::WindowEvent::Type::KeyDown || e.type == eng::WindowEvent::Type::KeyUp)
                e.key = keys.Translate(eng::CanonicalKeyName(e.key));
        std::erase_if(events, [](const eng::WindowEvent& e) {
            return (e.type == eng::WindowEvent::Type::KeyDown || e.type == eng::WindowEvent::Type::KeyUp) &&
                   e.key.empty();
        });
        eng::Services* services = eng::Services::Current();
        const bool covered = overlay.Active(services) && overlay.HandleEvents(events, *services, width, height);
        input.clear();
        if (!covered) eng::AppendInputEvents(events, input);
        world.System<eng::InputSystem>().state().Push(input);
        // F11 or Alt+Enter: the window's own business, never the game's.
        for (const auto& e : events) {
            if (e.type != eng::WindowEvent::Type::KeyDown && e.type != eng::WindowEvent::Type::KeyUp) continue;
            if (e.key == "alt") altHeld = e.type == eng::WindowEvent::Type::KeyDown;
            if (e.type == eng::WindowEvent::Type::KeyDown && !e.repeat &&
                (e.key == "f11" || (altHeld && e.key == "return")))
                win.ToggleFullscreen();
        }
        // Escape pauses the way the HUD's pause button does; the game decides what that means.
        for (const auto& e : events)
            if (!covered && e.type == eng::WindowEvent::Type::KeyDown && e.key == "escape" && !e.repeat)
                eng::Application::RequestPause();

        const auto now = Clock::now();
        // A scripted run steps a fixed 1/60 s, as headless runs do: its frames
        // then mean the same moment of play however busy the machine is.
        const float dt =
            script ? 1.0f / 60.0f : std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, 0.1f);
        last = now;
        game.Frame(dt);
        if (script && script->failed()) {
            eng::Log::Error("script stopped: " + script->error());
            return 1;
        }
        if (script && o.autoplay && script->finished()) break;

        // Never more than one frame queued behind the one being drawn: a
        // software renderer otherwise falls ever further behind, holding each
        // queued frame's memory, and stalls for seconds when it catches up.
        if (!fence.Wait()) eng::Log::Warning("the previous frame took over a second to draw");
        renderer.SetRenderScale(o.renderScale > 0 ? o.renderScale : game::RenderScaleSetting());
        renderer.RenderWorld(world, ViewOf(world), width, height);
        renderer.BeginOverlay(width, height);
        renderer.DrawUi(eng::BuildUiDrawList(world));
        if (services) overlay.Draw(renderer, *services, width, height);
        win.Present(world.clock().frameCount);
        fence.Mark();
        // A screenshot asked for and not written fails the run that wanted it.
        if (win.failedScreenshots() > 0) return 1;

        // Hold the frame rate the game asked for (60); the GPU swap may not.
        const int fps = world.clock().targetFrameRate > 0 ? world.clock().targetFrameRate : 60;
        const auto budget = std::chrono::duration<double>(1.0 / fps);
        const auto spent = Clock::now() - now;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    eng::Log::Info("Window closed after " + std::to_string(world.clock().frameCount) + " frames in scene \"" +
                   eng::SceneManager::Of(world).activeSceneName() + "\"");
    if (win.pendingScreenshots() > 0) {
        eng::Log::Error(std::to_string(win.pendingScreenshots()) + " screenshot(s) not taken: the run ended at frame " +
                        std::to_string(world.clock().frameCount));
        return 1;
    }
    return 0;
}

}  // namespace app
