/*
 * Forwards the trigger's stay and exit events to CarryPawn and ReleasePawn with parentChair as the
 * carrier, so both zones follow the same rules.
 */
#include "game/player/BoxAddParentPlayer.h"

#include "game/player/AddParentPlayer.h"

namespace game {

void BoxAddParentPlayer::OnTriggerStay(Collider& other) { CarryPawn(other, parentChair.get()); }

void BoxAddParentPlayer::OnTriggerExit(Collider& other) { ReleasePawn(other); }

void RegisterBoxAddParentPlayer(Registry& r) {
    r.Component<BoxAddParentPlayer>("BoxAddParentPlayer").Field("parentChair", &BoxAddParentPlayer::parentChair);
}

}  // namespace game
