/*
 * When it collides with an object tagged "Glasses", plays the breaking sound, switches off the
 * pane's box collider so it stops blocking, and enables the pane's animator; a pane lacking either
 * component skips that step.
 */
#include "game/enemies/Sensor.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/audio/AudioManager.h"

namespace game {

void Sensor::OnCollisionEnter(Collision& collision) {
    GameObject* pane = collision.gameObject();
    if (!pane || !pane->CompareTag("Glasses")) return;
    if (AudioManager::ins) AudioManager::ins->PlayOther("BrokenGlass");
    if (auto* box = pane->GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (auto* animator = pane->GetComponent<Animator>()) animator->SetEnabled(true);
}

void RegisterSensor(eng::Registry& r) { r.Component<Sensor>("Sensor"); }

}  // namespace game
