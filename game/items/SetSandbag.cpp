/*
 * Zeroes the object's local rotation on every enable; registered without the Items base.
 */
#include "game/items/SetSandbag.h"

namespace game {

void SetSandbag::OnEnable() { transform()->SetLocalEulerAngles(Vector3{0.0f, 0.0f, 0.0f}); }

void RegisterSetSandbag(Registry& r) { r.Component<SetSandbag>("SetSandbag"); }

}  // namespace game
