/*
 * Turns a strike on the tube into one of three results: refused without a hammer, shattered when
 * the water is gone, or flooded while water remains. ReleaseItems starts IeStrike, which tests the
 * hammer first and the water second. Only the flood takes time: Flood sets up the spray and
 * close-up, IeStrike holds them, then undoes them and ends the run.
 */
#include "game/items/TestTube.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "game/items/Hammer.h"
#include "game/items/ItemSupport.h"
#include "game/player/CameraShake.h"
#include "game/player/DeadZone.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {
constexpr float kShardThrust = 30.0f;  // along the world's forward axis: left shards back, right ones on
constexpr float kFloodBlend = 0.5f;
constexpr float kFloodHold = 3.0f;
}  // namespace

void TestTube::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

// A tube with no water column assigned counts as drained, so a strike shatters it instead of
// flooding.
bool TestTube::Drained() const { return !m_waterLevel || m_waterLevel->localScale().y <= 0.0f; }

void TestTube::ReleaseItems() { StartCoroutine(IeStrike()); }

Sequence TestTube::IeStrike() {
    if (HammersHeld() <= 0) {
        CanShowPopupRewards(nameReward);
        PlaySound(PreConsts::AUDIO_NOTOPENDOORKEY);
        co_return;
    }
    if (Drained()) {
        // Shatter switches off the tube's own object, so this branch ends at once and has nothing
        // left to wait for.
        Shatter();
        co_return;
    }
    Flood();
    // The close-up and spray stay for three seconds before the run is lost. Flood has taken the
    // tag away, which keeps the tube from being selected again meanwhile.
    co_await WaitSeconds{kFloodHold};
    // Selectable again, so a revived player meets the tube as it was.
    gameObject()->SetTag(kItemsTag);
    Spray(false);
    if (m_cam) m_cam->SetActive(false);
    LoseRun();
}

void TestTube::Shatter() {
    // Both calls also swap the intact glass for the broken one. The second swap changes nothing,
    // but the two calls are needed because each side gets its own direction: -30 for the left
    // shards, +30 for the right.
    ThrowShards(m_lstRbBrokenGlassLeft, -kShardThrust);
    ThrowShards(m_lstRbBrokenGlassRigt, kShardThrust);
    gameObject()->SetActive(false);
}

void TestTube::ThrowShards(const std::vector<Ref<Rigidbody>>& shards, float thrust) {
    PlaySound(PreConsts::AUDIO_BROKENGLASS);
    if (m_glassNotBreak) m_glassNotBreak->SetActive(false);
    if (m_glassBreak) m_glassBreak->SetActive(true);
    for (const Ref<Rigidbody>& shard : shards) {
        if (!shard) continue;
        // A kinematic body ignores forces, so this has to be cleared before the impulse is added.
        shard->isKinematic = false;
        shard->AddForce(Vector3{0.0f, 0.0f, thrust}, ForceMode::Impulse);
    }
}

void TestTube::Flood() {
    PlaySound(PreConsts::AUDIO_SprayTestTube);
    StopSound(PreConsts::AUDIO_DischargeTestTube);
    gameObject()->SetTag(kUntaggedTag);
    Spray(true);
    if (m_cam) m_cam->SetActive(true);
    SetBlendTime(kFloodBlend);
    PlayerCamTarget(false);
    // The shake is looked up on the close-up camera, so without that camera the flood goes on with
    // no shake.
    if (CameraShake* shake = m_cam ? m_cam->GetComponent<CameraShake>() : nullptr) shake->ShakeCamera(false);
}

// The spray's emitters are started here as well as by their own activation,
// so one set not to play on activation still sprays with the burst.
void TestTube::Spray(bool on) {
    if (!m_vfxWater) return;
    m_vfxWater->SetActive(on);
    for (ParticleEmitter* emitter : m_vfxWater->GetComponentsInChildren<ParticleEmitter>(true)) {
        if (on) emitter->Play();
        else emitter->Stop();
    }
}

void RegisterTestTube(Registry& r) {
    r.Component<TestTube>("TestTube")
        .Base<Items>()
        .Field("m_waterLevel", &TestTube::m_waterLevel)
        .Field("m_vfxWater", &TestTube::m_vfxWater)
        .Field("m_cam", &TestTube::m_cam)
        .Field("m_glassNotBreak", &TestTube::m_glassNotBreak)
        .Field("m_glassBreak", &TestTube::m_glassBreak)
        .Field("m_lstRbBrokenGlassLeft", &TestTube::m_lstRbBrokenGlassLeft)
        .Field("m_lstRbBrokenGlassRigt", &TestTube::m_lstRbBrokenGlassRigt);
}

}  // namespace game
