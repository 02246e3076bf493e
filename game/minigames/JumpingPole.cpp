#include "game/minigames/JumpingPole.h"

#include "engine/physics/BoxCollider.h"
#include "game/minigames/JumpingPoleControl.h"
#include "game/minigames/MiniGameSupport.h"
#include "game/minigames/SharpThornControl.h"

namespace game {

void JumpingPole::Start() { m_boxCollider = gameObject()->GetComponent<BoxCollider>(); }

void JumpingPole::OnEnable() {
    if (m_boxCollider) m_boxCollider->SetEnabled(true);
}

void JumpingPole::OnTriggerStay(Collider& other) {
    if (!IsPlayer(other)) return;
    // Stays already gathered in the step that switched the trigger off must not count again.
    if (m_boxCollider && !m_boxCollider->enabled()) return;
    if (canAttackPlayer) {
        LoseEndingMiniGame();
        return;
    }
    Landed();
}

// The trigger goes off so each pole counts one landing per activation.
void JumpingPole::Landed() {
    if (checkMoveRoad) {
        if (m_sharpThornControl) m_sharpThornControl->MoveSharp();
        if (m_jumpingPoleControl) m_jumpingPoleControl->OpenRoad();
    }
    if (m_boxCollider) m_boxCollider->SetEnabled(false);
    if (!m_sharpThornControl) return;
    m_sharpThornControl->SharpThornRedPokeAnyTime();
    m_sharpThornControl->SharpControlIncreasePosY(m_distanceMoveThorn);
}

void RegisterJumpingPole(Registry& r) {
    r.Component<JumpingPole>("JumpingPole")
        .Field("m_sharpThornControl", &JumpingPole::m_sharpThornControl)
        .Field("m_jumpingPoleControl", &JumpingPole::m_jumpingPoleControl)
        .Field("m_distanceMoveThorn", &JumpingPole::m_distanceMoveThorn)
        .Field("checkMoveRoad", &JumpingPole::checkMoveRoad);
}

}  // namespace game
