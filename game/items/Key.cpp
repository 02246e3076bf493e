/*
 * Runs the common item start-up, then paints the first material of the key's renderer with the
 * colour its number selects, and keeps that material in materialKey.
 */
#include "game/items/Key.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void TintMaterial(Material& material, Color color) {
    material.color = color;
    material.SetColor("_EmissionColor", color);
}

void Key::Start() {
    Items::Start();
    if (colorKey.empty() || !changeColorElevator) return;
    // A key number past the colour list keeps the key's own colour.
    if (id < 0 || static_cast<size_t>(id) >= colorKey.size()) return;
    // With three colours, id 2 takes the last one; id 3 or -1 has already returned, leaving
    // materialKey untouched.
    materialKey = changeColorElevator->material(0);
    if (materialKey) TintMaterial(*materialKey, colorKey[static_cast<size_t>(id)]);
}

void Key::CanShowPopupRewards(const std::string& name) { GatedPopupRewards(name); }
// Empty on purpose of overriding: the Items versions do not run for a key.
void Key::CheckFireBasePickUp() {}
void Key::SpeechItemMap() {}

void RegisterKey(Registry& r) {
    r.Component<Key>("Key")
        .Base<Items>()
        .Field("colorKey", &Key::colorKey)
        .Field("materialKey", &Key::materialKey)
        .Field("checkSetActiveCam", &Key::checkSetActiveCam);
}

}  // namespace game
