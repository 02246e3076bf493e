/*
 * Runs the block puzzle from shuffled layout to solved board. A block moves by being reparented:
 * from its spot to the player's holder, then to a slot, and back to the holder if taken out. The
 * holder's child count is therefore the record of whether the player carries a block, and
 * m_blockChild is the slot's record of what it holds. Each placement updates the slot's
 * m_checkCorrect, adds to the board's count and then tests all slots.
 */
#include "game/items/BlockPuzzle.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/GameController.h"
#include "game/items/ItemSupport.h"

namespace game {

namespace {

const Vector3 kHeldScale{1.5f, 3, 3};
constexpr float kPictureRise = 0.3f;
constexpr float kLadderRise = 0.041f;
constexpr float kRiseTime = 2.0f;
constexpr float kRiseDelay = 0.5f;
constexpr uint64_t kShuffleStream = 1;

Transform* Holder() {
    GameController* gc = GameController::ins;
    return gc ? gc->parentBlock.get() : nullptr;
}

}  // namespace

void BlockPuzzle::OnEnable() { ShowHighlightEffect(); }

void BlockPuzzle::Start() {
    Items::Start();
    // Slots and loose blocks share this class, so only the component flagged as the board may lay
    // the blocks out.
    if (blockParent) SpawnBlock();
}

void BlockPuzzle::ShowHighlightEffect() { Items::ShowHighlightEffect(); }

void BlockPuzzle::StopHighlightEffect() { Items::StopHighlightEffect(); }

void BlockPuzzle::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }

void BlockPuzzle::SpawnBlock() {
    const int n = static_cast<int>(m_lstPosSpawnBlock.size());
    // The board draws from a stream of its own, so a run's seed lays it out the
    // same whether its stage was reached by playing through or by Continue.
    RandomSource shuffle = world().random().Stream(kShuffleStream);
    // Any index may swap with any other, earlier ones included.
    for (int i = 0; i < n; ++i)
        std::swap(m_lstPosSpawnBlock[size_t(i)], m_lstPosSpawnBlock[size_t(shuffle.Range(0, n))]);
    // The spots were shuffled, not the blocks, so block i simply goes to spot i. The shorter list
    // sets the limit, and blocks beyond it stay where they are.
    for (size_t i = 0; i < m_lstBlockPick.size() && i < m_lstPosSpawnBlock.size(); ++i) {
        Transform* block = m_lstBlockPick[i].get();
        if (!block) continue;
        // The parent comes first because the scale, position and rotation below are relative to
        // the spot.
        block->SetParent(m_lstPosSpawnBlock[i].get());
        block->SetLocalScale({0.2f, 0.4f, 0.4f});
        block->SetLocalPosition({0, 0, -0.004f});
        block->SetLocalRotation(Quaternion::Euler(0, 90, -45));
    }
}

void BlockPuzzle::PickItems() {
    Transform* holder = Holder();
    // One block can be carried at a time; a holder with a child refuses the next.
    if (!holder || holder->childCount() > 0) {
        PlaySound("NotOpenDoorKey");
        return;
    }
    PickBlockPuzzle(this, kHeldScale);
}

// Serves two callers: a loose block passes itself, and a slot passes the block it holds. Hence the
// transform and collider are those of blockPuz, while m_blockChild is cleared on the caller, which
// empties the slot.
void BlockPuzzle::PickBlockPuzzle(BlockPuzzle* blockPuz, Vector3 scaleBlock) {
    Transform* holder = Holder();
    if (!blockPuz || !holder) return;
    PlaySound("PickKey");
    Transform* t = blockPuz->transform();
    t->SetParent(holder, false);
    t->SetLocalScale(scaleBlock);
    t->SetLocalPosition({-0.4f, 0.05f, 0.15f});
    t->SetLocalRotation(Quaternion::Euler(0, 200, 0));
    if (blockPuz->boxCollider) blockPuz->boxCollider->SetEnabled(false);
    m_blockChild = nullptr;
}

// Carrying a block to an empty slot puts it in, and coming empty-handed to a full slot takes its
// block back. The other two cases, both full or both empty, only play the refusal sound.
void BlockPuzzle::ReleaseItems() {
    Transform* holder = Holder();
    const bool carrying = holder && holder->childCount() > 0;
    if (carrying && !m_blockChild) {
        PutCarriedBlockIn(holder);
    } else if (!carrying && m_blockChild) {
        PickBlockPuzzle(m_blockChild.get(), kHeldScale);
        // The slot is empty again, so it must stop counting as correct until the next matching
        // block.
        m_checkCorrect = false;
        if (changeColorElevator) changeColorElevator->SetEnabled(true);
    } else {
        PlaySound("NotOpenDoorKey");
    }
}

void BlockPuzzle::PutCarriedBlockIn(Transform* holder) {
    PlaySound("PickKey");
    Transform* block = holder->GetChild(0);
    block->SetParent(transform(), false);
    block->SetLocalScale({1, 1, 1});
    block->SetLocalPosition({-0.005f, 0, 0});
    block->SetLocalRotation(Quaternion::identity());
    if (changeColorElevator) changeColorElevator->SetEnabled(false);
    m_blockChild = block->gameObject()->GetComponent<BlockPuzzle>();
    // A block with id 2 in the slot with id 3 is accepted and stays there, but leaves the flag
    // false. The flag has to be settled before the check of all slots below.
    if (m_blockChild && m_blockChild->id == id) m_checkCorrect = true;
    CountPlacement();
    if (AllSlotsCorrect()) Solve();
}

// The count lives on the board, so all slots pointing to it share one total, and wrong placements
// count too. The reward is offered at placements 1, 3, 6, 9 and so on.
void BlockPuzzle::CountPlacement() {
    if (!m_blockParent) return;
    const int count = static_cast<int>(m_blockParent->checkCountRelease += 1);
    if (count == 1 || count % 3 == 0) CanShowPopupRewards(nameReward);
}

bool BlockPuzzle::AllSlotsCorrect() const {
    // An unset slot entry counts as not correct. Solve relies on this when it uses each entry
    // without a null check.
    for (const Ref<BlockPuzzle>& slot : m_lstBlockRelease)
        if (!slot || !slot->m_checkCorrect) return false;
    return true;
}

void BlockPuzzle::Solve() {
    for (const Ref<BlockPuzzle>& slot : m_lstBlockRelease) slot->gameObject()->SetTag("Untagged");
    PlaySound("OpenRoad");
    // The target is taken from the current height, so a panel at local y 1.0 ends at 1.3. Panel
    // and ladder share the same delay and duration and rise together.
    if (m_pictureBox)
        DOLocalMoveY(m_pictureBox.get(), m_pictureBox->localPosition().y + kPictureRise, kRiseTime)
            .SetDelay(kRiseDelay)
            .SetEase(Ease::Linear);
    if (m_labber)
        DOLocalMoveY(m_labber.get(), m_labber->localPosition().y + kLadderRise, kRiseTime)
            .SetDelay(kRiseDelay)
            .SetEase(Ease::Linear);
}

void RegisterBlockPuzzle(Registry& r) {
    r.Component<BlockPuzzle>("BlockPuzzle")
        .Base<Items>()
        .Field("m_lstPosSpawnBlock", &BlockPuzzle::m_lstPosSpawnBlock)
        .Field("m_lstBlockPick", &BlockPuzzle::m_lstBlockPick)
        .Field("m_lstBlockRelease", &BlockPuzzle::m_lstBlockRelease)
        .Field("m_pictureBox", &BlockPuzzle::m_pictureBox)
        .Field("m_labber", &BlockPuzzle::m_labber)
        .Field("m_blockParent", &BlockPuzzle::m_blockParent)
        .Field("m_blockChild", &BlockPuzzle::m_blockChild)
        .Field("m_checkCorrect", &BlockPuzzle::m_checkCorrect)
        .Field("blockParent", &BlockPuzzle::blockParent)
        .Field("checkCountRelease", &BlockPuzzle::checkCountRelease)
        .Method("SpawnBlock", &BlockPuzzle::SpawnBlock);
}

}  // namespace game
