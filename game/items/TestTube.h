#pragma once
// A tall glass tube full of water in the pump room's archway. Struck with the
// hammer while it still holds water it bursts and floods the room (the run is
// lost); once the valve has drained it, the same strike shatters the glass
// and clears the way.
#include <vector>

#include "game/items/Items.h"

namespace eng {
class Rigidbody;
}  // namespace eng

namespace game {

class TestTube : public Items {
public:
    Ref<Transform> m_waterLevel;  // the water column; empty at a local Y scale of 0 or less
    Ref<GameObject> m_vfxWater;   // the spray out of the burst tube
    Ref<GameObject> m_cam;        // the flood close-up; carries a CameraShake
    Ref<GameObject> m_glassNotBreak;
    Ref<GameObject> m_glassBreak;
    std::vector<Ref<Rigidbody>> m_lstRbBrokenGlassLeft;
    std::vector<Ref<Rigidbody>> m_lstRbBrokenGlassRigt;

    void ReleaseItems() override;
    void CanShowPopupRewards(const std::string& name) override;

    bool Drained() const;

private:
    Sequence IeStrike();
    void Shatter();
    void ThrowShards(const std::vector<Ref<Rigidbody>>& shards, float thrust);
    void Flood();
    void Spray(bool on);
};

}  // namespace game
