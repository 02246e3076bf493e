/*
 * Warns for a second, then moves the thorn up and back with two chained tweens; a touch by the
 * player loses the game at any point. The two poke calls differ only in their warning, a marker or
 * the red texture, and both end in Poke. Texture changes go through the material fetched in Start
 * and are skipped while it is null.
 */
#include "game/minigames/SharpThorn.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/minigames/MiniGameSupport.h"

namespace game {

namespace {

constexpr size_t kRedTexture = 0;
constexpr size_t kNormalTexture = 1;
// Warning, rise and fall take 1 s each, 3 s in all. SharpThornControl starts its groups 3 s apart,
// so lengthening any of them here makes groups overlap.
constexpr float kWarning = 1.0f;
constexpr float kPokeHeight = 0.1f;
constexpr float kPokeLeg = 1.0f;  // up, then down, each this long
constexpr float kSoundDelay = 0.3f;

}  // namespace

void SharpThorn::Start() {
    // Its own copy, so one thorn turning red leaves the others as they are.
    if (auto* renderer = gameObject()->GetComponent<MeshRenderer>()) m_materThorn = renderer->material(0);
}

void SharpThorn::OnEnable() {
    // Puts the normal texture back in case the thorn was left red.
    if (m_materThorn) SetTextureSlot(kNormalTexture);
}

void SharpThorn::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) LoseEndingMiniGame();
}

void SharpThorn::SharpThornImgRedPoke(const Ref<GameObject>& marker) { StartCoroutine(IESharpThornImgRedPoke(marker)); }

void SharpThorn::SharpThornRedPoke() { StartCoroutine(IESharpThornRedPoke()); }

// The marker is taken by value because the coroutine uses it again after the wait, when a
// reference to the caller's variable could dangle.
Sequence SharpThorn::IESharpThornImgRedPoke(Ref<GameObject> marker) {
    ShowIfSet(marker.get(), true);
    co_await WaitSeconds{kWarning};
    ShowIfSet(marker.get(), false);
    Poke();
}

Sequence SharpThorn::IESharpThornRedPoke() {
    SetTextureSlot(kRedTexture);
    co_await WaitSeconds{kWarning};
    SetTextureSlot(kNormalTexture);
    Poke();
}

// Up with a slow start, back down from wherever the rise ended with a soft landing.
void SharpThorn::Poke() {
    if (m_useless)
        DOScale(m_useless.get(), Vector3{1, 1, 1}, kSoundDelay).OnComplete([] { PlayMiniGameSound("SharpThornPoke"); });
    // The callback runs a second later, so it holds a reference it can test instead of capturing
    // this.
    Ref<Transform> self(transform());
    DOLocalMoveY(transform(), transform()->localPosition().y + kPokeHeight, kPokeLeg)
        .SetEase(Ease::InQuart)
        .OnComplete([self] {
            if (!self) return;
            DOLocalMoveY(self.get(), self->localPosition().y - kPokeHeight, kPokeLeg).SetEase(Ease::OutQuart);
        });
}

void SharpThorn::SetMaterThorn(const std::shared_ptr<Texture>& texture) {
    if (m_materThorn) m_materThorn->mainTexture = texture;
}

void SharpThorn::SetTextureSlot(size_t slot) {
    if (slot < m_lstTextureSharpThorn.size()) SetMaterThorn(m_lstTextureSharpThorn[slot]);
}

void SharpThorn::ActiveObj(const Ref<GameObject>& obj, bool state) { ShowIfSet(obj.get(), state); }

void RegisterSharpThorn(Registry& r) {
    r.Component<SharpThorn>("SharpThorn")
        .Field("idSharpThorn", &SharpThorn::idSharpThorn)
        .Field("m_lstTextureSharpThorn", &SharpThorn::m_lstTextureSharpThorn)
        .Field("m_useless", &SharpThorn::m_useless)
        .Method("SharpThornRedPoke", &SharpThorn::SharpThornRedPoke);
}

}  // namespace game
