/*
 * Plays a small block puzzle from the laid-out board to the raised picture. One component type
 * fills three roles, board, block and slot, and the rig wires them together through ids, parent
 * links and the slots' shared list. A block travels by being re-parented, from its spot to the
 * player's holder and on to a slot, so the tests follow it through its parent. The order of the
 * calls matters, because the outcome depends on what is carried, which slots are filled and how
 * many placements came before.
 */
#include <gtest/gtest.h>

#include "ItemRig.h"
#include "game/items/BlockPuzzle.h"

using namespace playtest;

namespace {

// A board of two spots and two blocks (numbers 1 and 2), two slots of the same
// numbers, and the player's holder.
struct BlockRig : ItemRig {
    Transform* holder = nullptr;
    BlockPuzzle* board = nullptr;
    BlockPuzzle* block[2] = {};
    BlockPuzzle* slot[2] = {};
    MeshRenderer* marker[2] = {};
    Transform* picture = nullptr;
    Transform* ladder = nullptr;
    Transform* spot[2] = {};

    BlockRig() : ItemRig("blocks") {
        holder = Leaf("Holder", {0, 1.5f, 0});
        // This link makes the holder the place a picked block is attached to; Carried looks at the
        // holder's first child.
        gc->parentBlock = holder;
        picture = Leaf("Picture", {0, 1, 0});
        ladder = Leaf("Ladder", {0, 0, 0});
        board = Item<BlockPuzzle>("Board");
        // Marks this instance as the board; blocks and slots leave the flag alone.
        board->blockParent = true;
        for (int i = 0; i < 2; ++i) {
            spot[i] = Leaf("Spot" + std::to_string(i), {float(i), 0, 3});
            block[i] = Item<BlockPuzzle>("Block" + std::to_string(i + 1));
            // Blocks and slots share the numbers 1 and 2, and a slot counts as matched when the
            // ids agree.
            block[i]->id = i + 1;
            board->m_lstPosSpawnBlock.push_back(spot[i]);
            board->m_lstBlockPick.push_back(block[i]->transform());
        }
        for (int i = 0; i < 2; ++i) {
            slot[i] = Item<BlockPuzzle>("Slot" + std::to_string(i + 1));
            slot[i]->id = i + 1;
            slot[i]->nameReward = "Stick";  // any offer the popup carries
            slot[i]->m_blockParent = board;
            slot[i]->m_pictureBox = picture;
            slot[i]->m_labber = ladder;
            marker[i] = Indicator("Marker" + std::to_string(i + 1));
            slot[i]->changeColorElevator = marker[i];
        }
        // Done after the loop because both slots must exist first. Each slot gets the full list,
        // since the puzzle is solved only when all of them match.
        for (BlockPuzzle* s : slot) s->m_lstBlockRelease = {slot[0], slot[1]};
        // Gives the board a frame to lay out its blocks before a test starts.
        Frames(1);
        OffersDue(true);
    }
    Transform* Carried() const { return holder->childCount() ? holder->GetChild(0) : nullptr; }
    bool Refused() {
        const bool heard = Heard("NotOpenDoorKey");
        // Clears the sound after reading it, so one refusal cannot satisfy the next check.
        StopAllEffects();
        return heard;
    }
};

}  // namespace

TEST(BlockPuzzle, TheBoardLaysEachBlockOnItsOwnSpot) {
    BlockRig r;
    for (BlockPuzzle* b : r.block) {
        Transform* at = b->transform()->parent();
        // Either spot is accepted, as the test does not rely on a fixed layout. The comparison
        // after the loop makes sure the two blocks do not share one.
        EXPECT_TRUE(at == r.spot[0] || at == r.spot[1]);
        EXPECT_NEAR(b->transform()->localScale().x, 0.2f, 1e-4f);
    }
    EXPECT_NE(r.block[0]->transform()->parent(), r.block[1]->transform()->parent());
}

TEST(BlockPuzzle, BlocksGoOneAtATimeBetweenHolderAndSlotsAndTheLastMatchRaisesThePicture) {
    BlockRig r;
    r.block[0]->PickItems();
    EXPECT_EQ(r.Carried(), r.block[0]->transform());
    EXPECT_FALSE(r.block[0]->boxCollider->enabled());
    r.StopAllEffects();
    r.block[1]->PickItems();  // hands full
    EXPECT_TRUE(r.Refused());
    EXPECT_NE(r.block[1]->transform()->parent(), r.holder);

    // Block 1 into slot 2: placed but no match; the first placement offers.
    r.slot[1]->ReleaseItems();
    EXPECT_EQ(r.block[0]->transform()->parent(), r.slot[1]->transform());
    EXPECT_FALSE(r.slot[1]->m_checkCorrect);
    EXPECT_FALSE(r.marker[1]->enabled());
    EXPECT_TRUE(r.RewardsShown());
    r.CloseRewards();

    // Taken back, the slot shows its marker again; then into its own slot.
    r.slot[1]->ReleaseItems();
    EXPECT_EQ(r.Carried(), r.block[0]->transform());
    EXPECT_TRUE(r.marker[1]->enabled());
    EXPECT_EQ(r.slot[1]->m_blockChild.get(), nullptr);
    r.slot[0]->ReleaseItems();
    EXPECT_TRUE(r.slot[0]->m_checkCorrect);
    EXPECT_FALSE(r.RewardsShown());  // second placement
    r.StopAllEffects();
    r.slot[1]->ReleaseItems();  // empty hands, empty slot
    EXPECT_TRUE(r.Refused());

    r.block[1]->PickItems();
    r.slot[0]->ReleaseItems();  // carrying, slot full
    EXPECT_TRUE(r.Refused());
    // A refused placement leaves the block in the player's hands.
    EXPECT_EQ(r.Carried(), r.block[1]->transform());

    const float pictureY = r.picture->localPosition().y;
    r.slot[1]->ReleaseItems();  // third placement: offer, and every slot matches
    EXPECT_TRUE(r.RewardsShown());
    // Only successful placements count: block 1 into slot 2, block 1 into slot 1, block 2 into
    // slot 2. Taking back and refusals add nothing. Offers come on the first and third, not on the
    // second.
    EXPECT_EQ(r.board->checkCountRelease, 3);
    EXPECT_TRUE(r.Heard("OpenRoad"));
    EXPECT_EQ(r.slot[0]->gameObject()->tag(), "Untagged");
    EXPECT_EQ(r.slot[1]->gameObject()->tag(), "Untagged");
    r.CloseRewards();  // the open offer holds the game's time
    r.Seconds(0.4f);
    // The picture waits before it moves: unchanged at 0.4 s, up by the full 0.3 at 2.6 s.
    EXPECT_NEAR(r.picture->localPosition().y, pictureY, 1e-4f);
    r.Seconds(2.2f);
    EXPECT_NEAR(r.picture->localPosition().y, pictureY + 0.3f, 1e-4f);
    EXPECT_NEAR(r.ladder->localPosition().y, 0.041f, 1e-4f);
}
