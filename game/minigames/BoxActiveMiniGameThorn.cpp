/*
 * Starts the thorn and pole controls when the player enters the trigger. The collider goes off
 * first, so the trigger fires once, and OnEnable turns it on again for the next activation.
 */
#include "game/minigames/BoxActiveMiniGameThorn.h"

#include "engine/physics/BoxCollider.h"
#include "game/minigames/JumpingPoleControl.h"
#include "game/minigames/MiniGameSupport.h"
#include "game/minigames/SharpThornControl.h"

namespace game {

void BoxActiveMiniGameThorn::Start() { m_boxCollider = gameObject()->GetComponent<BoxCollider>(); }

void BoxActiveMiniGameThorn::OnEnable() {
    // m_boxCollider is filled in by Start, so it may still be empty on the first enable.
    if (m_boxCollider) m_boxCollider->SetEnabled(true);
}

void BoxActiveMiniGameThorn::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other)) return;
    if (m_boxCollider) m_boxCollider->SetEnabled(false);
    if (m_sharpThornControl) m_sharpThornControl->SharpThornImgRedPokeAnyTime();
    if (m_jumpingPoleControl) m_jumpingPoleControl->ActiveJumpingPole();
}

void RegisterBoxActiveMiniGameThorn(Registry& r) {
    r.Component<BoxActiveMiniGameThorn>("BoxActiveMiniGameThorn")
        .Field("m_jumpingPoleControl", &BoxActiveMiniGameThorn::m_jumpingPoleControl)
        .Field("m_sharpThornControl", &BoxActiveMiniGameThorn::m_sharpThornControl);
}

}  // namespace game
