#include "game/items/SteeringWheelMap4.h"

#include <algorithm>

#include "game/audio/AudioManager.h"
#include "game/items/ItemSupport.h"
#include "game/mechanisms/ButtonDoor.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"

namespace game {

namespace {
constexpr float kFullTurn = 360.0f;
constexpr float kDrainPerStep = 0.01f;  // of a column's scale per second, per step of speed
constexpr float kCloseUpBlend = 0.5f;
}  // namespace

void SteeringWheelMap4::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

void SteeringWheelMap4::ReleaseItems() {
    CanShowPopupRewards(nameReward);
    if (cam) cam->SetActive(true);
    gameObject()->SetTag(kUntaggedTag);
    SetBlendTime(kCloseUpBlend);
    PlayerCamTarget(false);
    if (GamePlayUI* hud = Hud()) hud->ActiveSteeringWheelUI(this, cam.get(), true);
}

// The speed moves by at most one step per drag step, whichever way the wheel goes.
void SteeringWheelMap4::CheckSpeedWater(float _wheelAngle, bool _positiveValue) {
    if (_wheelAngle >= kFullTurn && !canReduceWater) {
        canReduceWater = true;
        speedWater += 1.0f;
    } else if (_wheelAngle >= std::max(speedWater, 1.0f) * kFullTurn && _positiveValue && canReduceWater) {
        // Turned back to a standstill and forward again past a full turn: it drains again.
        speedWater += 1.0f;
    } else if (_wheelAngle <= speedWater * kFullTurn && !_positiveValue && canReduceWater) {
        if (speedWater > 0.0f) speedWater -= 1.0f;
        else canReduceWater = false;
    }
}

void SteeringWheelMap4::FixedUpdate() { ReduceWaterLevel(); }

void SteeringWheelMap4::ReduceWaterLevel() {
    if (!canReduceWater) return;
    if (!m_waterLevel) return;
    if (m_waterLevel->localScale().y <= 0.0f) {
        WaterGone();
        return;
    }
    // Turned back to a standstill: nothing runs out, so nothing is heard running.
    HearDraining(speedWater > 0.0f);
    if (speedWater <= 0.0f) return;
    const float drop = speedWater * Time::fixedDeltaTime() * kDrainPerStep;
    for (const Ref<Transform>& column : m_arrWaterLevel) {
        if (!column) continue;
        Vector3 s = column->localScale();
        // A column never goes below empty: a negative height would draw it upside down under the floor.
        s.y = std::max(0.0f, s.y - drop);
        column->SetLocalScale(s);
    }
}

void SteeringWheelMap4::HearDraining(bool on) {
    AudioManager* audio = AudioManager::ins;
    if (!audio || audio->CheckIfTheSoundIsOn(PreConsts::AUDIO_DischargeTestTube) == on) return;
    if (on) audio->PlayOther(PreConsts::AUDIO_DischargeTestTube);
    else audio->StopOther(PreConsts::AUDIO_DischargeTestTube);
}

void SteeringWheelMap4::WaterGone() {
    StopSound(PreConsts::AUDIO_DischargeTestTube);
    if (m_steeringWheelWipers) {
        m_steeringWheelWipers->canPickUp = false;
        m_steeringWheelWipers->gameObject()->SetTag(kUntaggedTag);
        m_steeringWheelWipers->SetIndicatorTexture(m_steeringWheelWipers->textureBlack);
    }
    if (m_btnWipers) {
        m_btnWipers->gameObject()->SetTag(kItemsTag);
        m_btnWipers->SetIndicatorTexture(m_btnWipers->textureRed);
    }
    canReduceWater = false;
    if (GamePlayUI* hud = Hud()) hud->ActiveSteeringWheelUI(nullptr, nullptr, false);
}

void RegisterSteeringWheelMap4(Registry& r) {
    r.Component<SteeringWheelMap4>("SteeringWheelMap4")
        .Base<Items>()
        .Field("cam", &SteeringWheelMap4::cam)
        .Field("canReduceWater", &SteeringWheelMap4::canReduceWater)
        .Field("speedWater", &SteeringWheelMap4::speedWater)
        .Field("m_steeringWheelWipers", &SteeringWheelMap4::m_steeringWheelWipers)
        .Field("m_btnWipers", &SteeringWheelMap4::m_btnWipers)
        .Field("m_arrWaterLevel", &SteeringWheelMap4::m_arrWaterLevel)
        .Field("m_waterLevel", &SteeringWheelMap4::m_waterLevel)
        .Method("ReduceWaterLevel", &SteeringWheelMap4::ReduceWaterLevel);
}

}  // namespace game
