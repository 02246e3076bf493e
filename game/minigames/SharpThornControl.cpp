#include "game/minigames/SharpThornControl.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TransformTweens.h"
#include "game/minigames/MiniGameSupport.h"
#include "game/minigames/SharpThorn.h"

namespace game {

namespace {

constexpr size_t kGroup = 3;
constexpr float kBetweenGroups = 3.0f;  // as long as one poke, so groups never overlap
constexpr float kFullRiseDelay = 15.0f;
constexpr float kFullRiseHeight = 0.52f;
constexpr float kRiseTime = 1.0f;

}  // namespace

// A revive starts the hall over; the queue keeps what it had left.
void SharpThornControl::OnEnable() {
    for (const auto& marker : m_lstImageWarningThorn) ShowIfSet(marker.get(), false);
    m_countPlayThornRed = 0;
    distanceSharpThorn = 0.0f;
    m_corThornImageRed = {};
    m_corThornRed = {};
    transform()->SetLocalPosition(Vector3{0, 0, 0});
}

void SharpThornControl::Start() {
    SetIdSharpThorn();
    AddLstThornCurrent();
}

void SharpThornControl::SetIdSharpThorn() {
    for (size_t i = 0; i < m_lstSharpThorn.size(); ++i)
        if (m_lstSharpThorn[i]) m_lstSharpThorn[i]->idSharpThorn = static_cast<int>(i);
}

void SharpThornControl::AddLstThornCurrent() {
    for (const auto& thorn : m_lstSharpThorn) m_lstSharpThornCurrent.push_back(thorn);
    RandomThorn();
}

// Every place may swap with any place, visited or not.
void SharpThornControl::RandomThorn() {
    const int size = static_cast<int>(m_lstSharpThornCurrent.size());
    for (int i = 0; i < size; ++i) {
        const int j = Random::Range(0, size);
        std::swap(m_lstSharpThornCurrent[i], m_lstSharpThornCurrent[j]);
    }
}

// A field laid out with a count that is not a multiple of three ends a round
// on a short group rather than reading past the queue.
template <class Poke>
void SharpThornControl::TakeThree(Poke poke) {
    const size_t n = std::min(kGroup, m_lstSharpThornCurrent.size());
    for (size_t i = 0; i < n; ++i)
        if (SharpThorn* thorn = m_lstSharpThornCurrent[i].get()) poke(*thorn);
    m_lstSharpThornCurrent.erase(m_lstSharpThornCurrent.begin(), m_lstSharpThornCurrent.begin() + n);
}

void SharpThornControl::ActiveSharpThornImgRed() {
    TakeThree([this](SharpThorn& thorn) {
        const size_t id = static_cast<size_t>(thorn.idSharpThorn);
        Ref<GameObject> marker = id < m_lstImageWarningThorn.size() ? m_lstImageWarningThorn[id] : Ref<GameObject>{};
        thorn.SharpThornImgRedPoke(marker);
    });
}

void SharpThornControl::ActiveSharpThornRed() {
    TakeThree([](SharpThorn& thorn) { thorn.SharpThornRedPoke(); });
}

void SharpThornControl::SharpThornImgRedPokeAnyTime() { m_corThornImageRed = StartCoroutine(IeWarningSequence()); }

// A refill strikes at once, without the wait between groups (the same as
// handing over to a fresh sequence, without making one).
Sequence SharpThornControl::IeWarningSequence() {
    for (;;) {
        if (m_lstSharpThornCurrent.empty()) AddLstThornCurrent();
        ActiveSharpThornImgRed();
        co_await WaitSeconds{kBetweenGroups};
    }
}

void SharpThornControl::SharpThornRedPokeAnyTime() {
    if (m_corThornRed) return;
    m_corThornRed = StartCoroutine(IeRedSequence());
}

// The first run silences the warnings and gives the player 3 s on the pole;
// the runs that follow a refill skip that pause.
Sequence SharpThornControl::IeRedSequence() {
    if (m_countPlayThornRed <= 0) {
        StopSharpThornImageRed();
        co_await WaitSeconds{kBetweenGroups};
    }
    m_countPlayThornRed += 1;
    for (;;) {
        if (m_lstSharpThornCurrent.empty()) {
            // A refill counts as a fresh run and strikes at once.
            AddLstThornCurrent();
            m_countPlayThornRed += 1;
        }
        ActiveSharpThornRed();
        co_await WaitSeconds{kBetweenGroups};
    }
}

void SharpThornControl::StopSharpThornImageRed() { StopCoroutine(m_corThornImageRed); }

void SharpThornControl::MoveSharp() { StartCoroutine(IEMoveSharp()); }

// The full height replaces whatever the poles have added by then.
Sequence SharpThornControl::IEMoveSharp() {
    co_await WaitSeconds{kFullRiseDelay};
    distanceSharpThorn = kFullRiseHeight;
    DOLocalMoveY(transform(), distanceSharpThorn, kRiseTime);
}

void SharpThornControl::SharpControlIncreasePosY(float distance) {
    distanceSharpThorn += distance;
    DOLocalMoveY(transform(), distanceSharpThorn, kRiseTime);
}

void RegisterSharpThornControl(Registry& r) {
    r.Component<SharpThornControl>("SharpThornControl")
        .Field("m_lstSharpThorn", &SharpThornControl::m_lstSharpThorn)
        .Field("m_lstImageWarningThorn", &SharpThornControl::m_lstImageWarningThorn)
        .Field("distanceSharpThorn", &SharpThornControl::distanceSharpThorn)
        .Method("SharpThornImgRedPokeAnyTime", &SharpThornControl::SharpThornImgRedPokeAnyTime)
        .Method("SharpThornRedPokeAnyTime", &SharpThornControl::SharpThornRedPokeAnyTime)
        .Method("MoveSharp", &SharpThornControl::MoveSharp)
        .Method("StopSharpThornImageRed", &SharpThornControl::StopSharpThornImageRed);
}

}  // namespace game
