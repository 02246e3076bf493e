/*
 * Opens one drawer of a chest, and opens a batch of them as a reward. ReleaseItems marks the
 * drawer open, slides it, then counts what the parent's list still has closed to decide on an
 * offer. RewardsXNItems works on the drawer that holds the list and calls ReleaseItems on up to
 * five closed entries.
 */
#include "game/mechanisms/Drawer.h"

#include <utility>

#include "engine/tween/TransformTweens.h"
#include "game/audio/AudioManager.h"
#include "game/storage/PreConsts.h"

namespace game {

namespace {

constexpr int kRewardBatch = 5;

AudioManager* Audio() { return AudioManager::ins; }

}  // namespace

void Drawer::CanShowPopupRewards(const std::string& name) {
    if (RewardGateOpen(nameReward)) Items::CanShowPopupRewards(name);
}

// A drawer with no parent reports 0, which keeps ReleaseItems from making an offer.
int Drawer::ClosedInChest() const {
    if (!m_drawerParent) return 0;
    int closed = 0;
    for (const auto& d : m_drawerParent->m_lstDrawer)
        if (d && !d->opened) ++closed;
    return closed;
}

void Drawer::ReleaseItems() {
    // Set before the count below, so that this drawer no longer counts as closed.
    opened = true;
    gameObject()->SetTag(PreConsts::TAG_UNTAGGED);
    if (Audio()) Audio()->PlayOther(PreConsts::AUDIO_DragDrawer);
    if (!animMove.empty() && animMove[0]) {
        Transform* body = animMove[0].get();
        DOLocalMoveZ(body, body->localPosition().z + distanceMove, timeMove).OnComplete([] {
            if (Audio()) Audio()->StopOther(PreConsts::AUDIO_DragDrawer);
        });
    }
    const int closed = ClosedInChest();
    // With 10 or 5 left closed an offer is tried, with 7 it is not. The lower bound matters at 0,
    // which also divides by five.
    if (closed >= kRewardBatch && closed % kRewardBatch == 0) CanShowPopupRewards(nameReward);
}

void Drawer::RewardsXNItems() {
    const int count = static_cast<int>(m_lstDrawer.size());
    for (int i = 0; i < count; ++i) std::swap(m_lstDrawer[size_t(i)], m_lstDrawer[size_t(Random::Range(0, count))]);
    int opening = 0;
    // A copy: opening a drawer may reach the list through its parent.
    const std::vector<Ref<Drawer>> shuffled = m_lstDrawer;
    for (const auto& d : shuffled) {
        if (opening >= kRewardBatch) break;
        // Skipped entries do not count towards the batch, so fewer than five open only when the
        // list runs out.
        if (!d || d->opened) continue;
        d->ReleaseItems();
        ++opening;
    }
}

void RegisterDrawer(Registry& r) {
    r.Component<Drawer>("Drawer")
        .Base<Items>()
        .Field("m_drawerParent", &Drawer::m_drawerParent)
        .Field("m_lstDrawer", &Drawer::m_lstDrawer)
        .Field("opened", &Drawer::opened)
        .Method("ReleaseItems", &Drawer::ReleaseItems)
        .Method("RewardsXNItems", &Drawer::RewardsXNItems);
}

}  // namespace game
