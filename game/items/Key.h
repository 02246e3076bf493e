#pragma once
// A key: tinted by its number on its first frame; picked up by the selection,
// which also counts it. Its reward offer passes the gate.
#include <memory>
#include <vector>

#include "game/items/Items.h"

namespace game {

class Key : public Items {
public:
    std::vector<Color> colorKey;  // by key number
    std::shared_ptr<Material> materialKey;
    bool checkSetActiveCam = false;

    void Start() override;

    void CanShowPopupRewards(const std::string& name) override;
    void CheckFireBasePickUp() override;
    void SpeechItemMap() override;
};

// Both colours a tinted part shows: its main colour and its glow.
void TintMaterial(Material& material, Color color);

}  // namespace game
