/*
 * Puts a panel over the whole window while the services report a full-screen ad or consent form,
 * and turns releases on its buttons into answers to them. The class holds no state of its own:
 * drawing and event handling each ask the services for the current state and rebuild the
 * rectangles from the window size. Both must get the same width and height, or presses would miss
 * the buttons as drawn.
 */
#include "app/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/render/SceneRenderer.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"

namespace app {
namespace {

struct Layout {
    eng::Rect panel, title, note, button, watch;
    float scale = 1;  // text and buttons grow with the screen, as the game's canvas does
};

// Positions follow fractions of the window while button sizes follow the scale. At 1280x720 with a
// scale of 1, the button spans x 530 to 750 and y 144 to 208, and the watch button starts at y
// 228, which leaves a gap of 20.
Layout Place(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Layout l;
    l.scale = eng::ScreenScale({fw, fh}, {1280, 720}, 0.5f);
    const float bw = 220 * l.scale, bh = 64 * l.scale;
    l.panel = {0, 0, fw, fh};
    l.title = {fw * 0.1f, fh * 0.55f, fw * 0.8f, fh * 0.2f};
    l.note = {fw * 0.1f, fh * 0.42f, fw * 0.8f, fh * 0.1f};
    l.button = {fw * 0.5f - bw * 0.5f, fh * 0.2f, bw, bh};                     // close / do not consent
    l.watch = {fw * 0.5f - bw * 0.5f, fh * 0.2f + bh + 20 * l.scale, bw, bh};  // consent
    return l;
}

bool Inside(const eng::Rect& r, eng::Vector2 p) { return r.Contains(p.x, p.y); }

}  // namespace

// Null services count as nothing showing, so the runner can test this before it dereferences the
// pointer.
bool AdOverlay::Active(const eng::Services* services) const { return services && services->FullScreen().has_value(); }

void AdOverlay::Draw(eng::SceneRenderer& r, const eng::Services& services, int width, int height) const {
    const auto state = services.FullScreen();
    if (!state) return;
    const Layout l = Place(width, height);
    const bool consent = state->kind == eng::FullScreenKind::ConsentForm;
    r.DrawImage(l.panel, static_cast<const eng::Sprite*>(nullptr), eng::Color{0.05f, 0.05f, 0.07f, 0.97f});
    r.DrawText(consent ? "Your privacy choices" : eng::PanelTitle(state->kind), l.title, 56 * l.scale,
               eng::Color::white(), eng::TextAnchor::MiddleCenter);
    // The countdown rounds up: 4.2 reads "5 s" and 0.3 reads "1 s". It never reads 0, because the
    // thanks take over there.
    std::string note;
    if (consent) note = "We and our partners use data to show ads. Do you agree?";
    else if (state->secondsLeft > 0)
        note = "Ends in " + std::to_string(static_cast<int>(std::ceil(state->secondsLeft))) + " s";
    else note = "Thank you for watching";
    r.DrawText(note, l.note, 28 * l.scale, eng::Color{0.8f, 0.8f, 0.8f, 1}, eng::TextAnchor::MiddleCenter);
    const eng::Color live{0.55f, 0.1f, 0.1f, 1}, dim{0.25f, 0.25f, 0.25f, 1};
    // Refusing consent is possible from the start, so that button is live whatever canClose says.
    r.DrawImage(l.button, static_cast<const eng::Sprite*>(nullptr), state->canClose || consent ? live : dim);
    r.DrawText(consent ? "Do not agree" : "Close", l.button, 30 * l.scale, eng::Color::white(),
               eng::TextAnchor::MiddleCenter);
    if (consent) {
        r.DrawImage(l.watch, static_cast<const eng::Sprite*>(nullptr), eng::Color{0.1f, 0.4f, 0.15f, 1});
        r.DrawText("Agree", l.watch, 30 * l.scale, eng::Color::white(), eng::TextAnchor::MiddleCenter);
    }
}

bool AdOverlay::HandleEvents(const std::vector<eng::WindowEvent>& events, eng::Services& services, int width,
                             int height) const {
    const auto state = services.FullScreen();
    if (!state) return false;
    const Layout l = Place(width, height);
    const bool consent = state->kind == eng::FullScreenKind::ConsentForm;
    for (const auto& e : events) {
        if (e.type != eng::WindowEvent::Type::MouseUp && e.type != eng::WindowEvent::Type::FingerUp) continue;
        if (Inside(l.button, e.position)) services.Screen().Close();
        else if (consent && Inside(l.watch, e.position)) services.Screen().Watch();
    }
    // True even when no button was hit: the whole batch belongs to the panel, and the runner then
    // keeps it from the game's input.
    return true;
}

}  // namespace app
