#pragma once
// Small steps the item kinds share: sounds by name, the indicator textures,
// the camera handover of a short cut-in, and the analytics each kind sends.
// Every step skips its work when the manager or reference it needs is absent.
#include <memory>
#include <string>
#include <vector>

#include "game/common/Engine.h"
#include "game/items/ItemEnums.h"

namespace eng {
class MeshRenderer;
class Texture;
}  // namespace eng

namespace game {

class IntPref;
class GamePlayUI;
struct TheNumberOfItems;

// An item that is done, or not usable yet, carries this tag instead of "Items".
inline constexpr const char* kUntaggedTag = "Untagged";
inline constexpr const char* kItemsTag = "Items";
inline constexpr const char* kItemsDroneTag = "ItemsDrone";

// The offset of a slide along the axis `mode` names; false for modes that do not slide.
bool SlideOffset(MovePosition mode, float d, Vector3& offset);

// An effect through the audio manager.
void PlaySound(const std::string& name);
void StopSound(const std::string& name);
// A voice line through the audio manager.
void PlaySpeech(const std::string& name);

// Sets the main texture of material `slot` of the indicator renderer.
void SetIndicator(MeshRenderer* indicator, size_t slot, const std::shared_ptr<Texture>& texture);

// The camera brain's default blend time.
void SetBlendTime(float seconds);
// Takes the view from the player's camera (false) or gives it back (true).
void PlayerCamTarget(bool give);

// The HUD, when the screens are up.
GamePlayUI* Hud();
// The counter of an item kind, or null outside the configured list.
TheNumberOfItems* Counter(int kind);
// An analytics event; the once-per-installation form goes by its key.
void SendItemEvent(const std::string& name);
void SendItemEventOnce(const IntPref& key);

}  // namespace game
