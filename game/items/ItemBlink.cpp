// The blinking highlight: the glow rises, falls, pauses a little and starts over.
#include "game/items/Items.h"

#include "engine/render/HighlightEffect.h"

namespace game {

namespace {
constexpr float kBlinkMaxPause = 0.5f;
}  // namespace

// The handle is kept because StopHighlightEffect needs it to end the blinking.
void Items::ShowHighlightEffect() { m_corHightlightEffect = StartCoroutine(IeHighlight()); }

void Items::StopHighlightEffect() { StopCoroutine(m_corHightlightEffect); }

Sequence Items::IeHighlight() {
    co_await WaitSeconds{Random::Range(0.0f, kBlinkMaxPause)};
    if (!highlightEffect) co_return;
    // The glow changes by 1 per second, so a full rise from 0 takes about a second and the fall
    // another.
    while (highlightEffect && highlightEffect->innerGlow <= 1.0f) {
        highlightEffect->innerGlow += Time::deltaTime();
        co_await NextFrame{};
    }
    while (highlightEffect && highlightEffect->innerGlow > 0.0f) {
        highlightEffect->innerGlow -= Time::deltaTime();
        co_await NextFrame{};
    }
    // Each round stores its successor's handle, so a stop reaches the round now running.
    m_corHightlightEffect = StartCoroutine(IeHighlight());
}

}  // namespace game
