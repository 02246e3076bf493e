#pragma once
// The block puzzle. One component, three roles by its settings: the board
// (lays the loose blocks out on shuffled spots), a loose block (picked into the
// player's holder) and a slot (takes the carried block, or gives its block
// back). When every slot holds the block of its own number the picture panel
// and the ladder rise.
#include <vector>

#include "game/items/Items.h"

namespace game {

class BlockPuzzle : public Items {
public:
    std::vector<Ref<Transform>> m_lstPosSpawnBlock;   // board: spots for the loose blocks
    std::vector<Ref<Transform>> m_lstBlockPick;       // board: the loose blocks
    std::vector<Ref<BlockPuzzle>> m_lstBlockRelease;  // slot: every slot of the board
    Ref<Transform> m_pictureBox;
    Ref<Transform> m_labber;
    Ref<BlockPuzzle> m_blockParent;  // slot: the board, which counts placements
    Ref<BlockPuzzle> m_blockChild;   // slot: the block it holds now
    bool m_checkCorrect = false;
    bool blockParent = false;
    float checkCountRelease = 0;

    void OnEnable() override;
    void Start() override;

    void ShowHighlightEffect() override;
    void StopHighlightEffect() override;
    void CanShowPopupRewards(const std::string& name) override;
    void PickItems() override;
    void ReleaseItems() override;
    void PickBlockPuzzle(BlockPuzzle* blockPuz, Vector3 scaleBlock);
    void SpawnBlock();

private:
    void PutCarriedBlockIn(Transform* holder);
    void CountPlacement();
    bool AllSlotsCorrect() const;
    void Solve();
};

}  // namespace game
