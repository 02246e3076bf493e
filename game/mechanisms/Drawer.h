#pragma once
// One drawer of a chest: it slides open when used. The chest's parent drawer
// lists every drawer of the chest; each fifth drawer left closed makes a
// reward offer, and the reward opens five closed drawers at random.
#include <string>
#include <vector>

#include "game/items/Items.h"

namespace game {

class Drawer : public Items {
public:
    Ref<Drawer> m_drawerParent;            // the chest's parent drawer
    std::vector<Ref<Drawer>> m_lstDrawer;  // on the parent: every drawer of the chest
    bool opened = false;

    void CanShowPopupRewards(const std::string& name) override;
    void ReleaseItems() override;
    void RewardsXNItems() override;

private:
    int ClosedInChest() const;
};

}  // namespace game
