#include "game/items/LockCircle.h"

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "game/flow/ObjectLists.h"
#include "game/items/ItemSupport.h"
#include "game/mechanisms/ButtonDoor.h"
#include "game/storage/PreConsts.h"
#include "game/ui/GamePlayUI.h"

namespace game {

namespace {
// In the close-up the dial's collider is only its pointer, a thin box that
// sweeps with the dial; outside it the whole dial answers the selection.
constexpr Vector3 kPointerCentre{0.0f, 0.04f, 0.0f};
constexpr Vector3 kPointerSize{0.0015f, 0.017f, 0.008f};
constexpr Vector3 kDialCentre{0.0f, 0.0f, 0.0f};
constexpr Vector3 kDialSize{0.09f, 0.09f, 0.017f};
constexpr float kCloseUpBlend = 0.5f;

bool IsMark(const Collider& other) { return other.gameObject()->CompareTag(PreConsts::TAG_ARROWLOCKCIRCLE); }
}  // namespace

void LockCircle::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

void LockCircle::Start() {
    Items::Start();
    UpdateAfter1Turn();
}

void LockCircle::UpdateAfter1Turn() {
    canUnlock = false;
    SetActiveAll(lstCheckUnlockable, false);
    if (lstCheckUnlockable.empty()) return;
    const int lit = Random::Range(0, static_cast<int>(lstCheckUnlockable.size()));
    SetActiveIfSet(lstCheckUnlockable[static_cast<size_t>(lit)], true);
}

void LockCircle::SetBoxLockCircle(Vector3 _vecCenter, Vector3 _vecSize) {
    if (!boxCollider) return;
    boxCollider->center = _vecCenter;
    boxCollider->size = _vecSize;
}

void LockCircle::TagMarks(const char* tag) {
    for (const Ref<GameObject>& mark : lstCheckUnlockable)
        if (mark) mark->SetTag(tag);
}

void LockCircle::ReleaseItems() {
    CanShowPopupRewards(nameReward);
    SetBoxLockCircle(kPointerCentre, kPointerSize);
    TagMarks(PreConsts::TAG_ARROWLOCKCIRCLE);
    gameObject()->SetTag(kUntaggedTag);
    SetActiveIfSet(cam, true);
    if (GamePlayUI* hud = Hud()) hud->ActiveLockCircle(this, cam.get(), true);
    SetBlendTime(kCloseUpBlend);
    PlayerCamTarget(false);
}

void LockCircle::OnTriggerEnter(Collider& other) {
    if (!IsMark(other)) return;
    PlaySound(PreConsts::AUDIO_UnlockableLockCircle);
    canUnlock = true;
}

// A mark already under the pointer when the close-up opens (the same mark lit
// twice running, or the dial left where it was) raises no new contact: the
// physics saw it touch while it was still untagged. It counts once it is tagged.
void LockCircle::OnTriggerStay(Collider& other) {
    if (!canUnlock) OnTriggerEnter(other);
}

void LockCircle::OnTriggerExit(Collider& other) {
    if (IsMark(other)) canUnlock = false;
}

void LockCircle::LightStep(int step) {
    if (step < 0) return;
    const auto i = static_cast<size_t>(step);
    if (i < m_lstLock.size()) SetActiveIfSet(m_lstLock[i], false);
    if (i < m_lstUnlock.size()) SetActiveIfSet(m_lstUnlock[i], true);
}

void LockCircle::CheckUnlockLockCirlce() {
    if (canUnlock) {
        PlaySound(PreConsts::AUDIO_CkeckUnlockLockCircle);
        LightStep(countCorrect);
        countCorrect += 1;
        if (!Solved()) {
            gameObject()->SetTag(kItemsTag);
            UpdateAfter1Turn();
        } else {
            PassGame();
        }
    } else {
        // A wrong check costs nothing: the lit mark stays and the dial can be worked again.
        if (!Solved()) gameObject()->SetTag(kItemsTag);
        PlaySound(PreConsts::AUDIO_NOTOPENDOORKEY);
    }
    TagMarks(kUntaggedTag);
    SetBoxLockCircle(kDialCentre, kDialSize);
}

void LockCircle::PassGame(const std::function<void()>& _passRw) {
    if (_passRw) _passRw();
    PlaySound(PreConsts::AUDIO_OPENDOOR);
    if (m_btnWipers) {
        m_btnWipers->canPickUp = false;
        m_btnWipers->gameObject()->SetTag(kUntaggedTag);
        m_btnWipers->SetIndicatorTexture(m_btnWipers->textureBlack);
    }
    RotationObj();
}

void LockCircle::RotationObj() { Items::RotationObj(); }

// The reward solves the dial outright, closing the close-up if it is open.
void LockCircle::RewardsXNItems() {
    PassGame([this] {
        SetActiveIfSet(cam, false);
        if (GamePlayUI* hud = Hud()) hud->ActiveLockCircle(nullptr, nullptr, false);
        PlayerCamTarget(true);
        gameObject()->SetTag(kUntaggedTag);
        SetActiveAll(m_lstLock, false);
        SetActiveAll(m_lstUnlock, true);
    });
}

void RegisterLockCircle(Registry& r) {
    r.Component<LockCircle>("LockCircle")
        .Base<Items>()
        .Field("m_lstUnlock", &LockCircle::m_lstUnlock)
        .Field("m_lstLock", &LockCircle::m_lstLock)
        .Field("lstCheckUnlockable", &LockCircle::lstCheckUnlockable)
        .Field("m_btnWipers", &LockCircle::m_btnWipers)
        .Field("cam", &LockCircle::cam)
        .Field("canUnlock", &LockCircle::canUnlock)
        .Field("countCorrect", &LockCircle::countCorrect)
        .Method("CheckUnlockLockCirlce", &LockCircle::CheckUnlockLockCirlce)
        .Method("UpdateAfter1Turn", &LockCircle::UpdateAfter1Turn);
}

}  // namespace game
