/*
 * Turns the segment values sent by the pointer's animation into a lit highlight and a multiplier
 * kept in rewardReceived. Rewards runs for each event while the animator plays; ChooseRewards then
 * stops it, so the last multiplier reported stands.
 */
#include "game/ui/AnimRewards.h"

#include <cstdlib>

#include "engine/anim/Animator.h"
#include "game/ui/UIManager.h"
#include "game/ui/WinUI.h"

namespace game {

namespace {
// The value each segment event reports, the highlight it lights and the
// multiplier under the pointer there.
struct Segment {
    float limit;
    int highlight;
    int multiplier;
};
constexpr Segment kSegments[] = {
    {-2.0f, 0, 2}, {-3.0f, 1, 3}, {-4.0f, 2, 4}, {-5.0f, 3, 5}, {4.0f, 4, 4}, {3.0f, 5, 3}, {2.0f, 6, 2},
};
}  // namespace

void AnimRewards::OnEnable() {
    if (Animator* a = animator.get()) a->SetEnabled(true);
}

// The sign tells apart the two segments that share a multiplier: -2 lights highlight 0 and 2
// lights highlight 6, both for 2. Exact float comparison works because the limits are small whole
// numbers. An unlisted value changes only rewardLimit.
void AnimRewards::Rewards(float rwLimit) {
    rewardLimit = rwLimit;
    for (const Segment& s : kSegments) {
        if (s.limit != rwLimit) continue;
        ShowLightRw(s.highlight);
        rewardReceived = s.multiplier;
        return;
    }
}

void AnimRewards::ChooseRewards() {
    if (Animator* a = animator.get()) a->SetEnabled(false);
    // Makes a negative multiplier positive, so -3 becomes 3; values from kSegments are positive
    // already and pass unchanged.
    if (rewardReceived >= -5 && rewardReceived <= -2) rewardReceived = std::abs(rewardReceived);
}

void AnimRewards::ShowLightRw(int value) {
    WinUI* win = UIManager::ins ? UIManager::ins->winUI.get() : nullptr;
    if (!win) return;
    for (const Ref<GameObject>& h : win->rewardsPre)
        if (h) h->SetActive(false);
    if (value >= 0 && static_cast<size_t>(value) < win->rewardsPre.size())
        if (GameObject* h = win->rewardsPre[static_cast<size_t>(value)].get()) h->SetActive(true);
}

void RegisterAnimRewards(eng::Registry& r) {
    r.Component<AnimRewards>("AnimRewards")
        .Field("rewardLimit", &AnimRewards::rewardLimit)
        .Field("rewardReceived", &AnimRewards::rewardReceived)
        .Field("animator", &AnimRewards::animator)
        .Method("Rewards", &AnimRewards::Rewards)
        .Method("ChooseRewards", &AnimRewards::ChooseRewards)
        .Method("ShowLightRw", &AnimRewards::ShowLightRw);
}

}  // namespace game
