/*
 * Gives each animation event a method without parameters that switches one object on or off,
 * skipping an unset one. The component keeps no state and checks no order, so the sequence of the
 * merge rests entirely on when the events fire.
 */
#include "game/enemies/SetJesterComplex.h"

namespace game {

namespace {
void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void SetJesterComplex::HideJesterGreen() { SetActive(jesterGreen, false); }
void SetJesterComplex::HideJesterPurple() { SetActive(jesterPurple, false); }
void SetJesterComplex::ActiveJesterGreenPurple() { SetActive(jesterGreenPurple, true); }
// Switches off jesterParentGreenPurple, not the jesterGreenPurple object that
// ActiveJesterGreenPurple shows, so the two methods do not undo each other on one field.
void SetJesterComplex::HideJesterGreenPurple() { SetActive(jesterParentGreenPurple, false); }
void SetJesterComplex::ActiveJesterChaise() { SetActive(jesterComplexChaise, true); }

void RegisterSetJesterComplex(Registry& r) {
    r.Component<SetJesterComplex>("SetJesterComplex")
        .Field("jesterGreen", &SetJesterComplex::jesterGreen)
        .Field("jesterPurple", &SetJesterComplex::jesterPurple)
        .Field("jesterGreenPurple", &SetJesterComplex::jesterGreenPurple)
        .Field("jesterParentGreenPurple", &SetJesterComplex::jesterParentGreenPurple)
        .Field("jesterComplexChaise", &SetJesterComplex::jesterComplexChaise)
        .Method("HideJesterGreen", &SetJesterComplex::HideJesterGreen)
        .Method("HideJesterPurple", &SetJesterComplex::HideJesterPurple)
        .Method("ActiveJesterGreenPurple", &SetJesterComplex::ActiveJesterGreenPurple)
        .Method("HideJesterGreenPurple", &SetJesterComplex::HideJesterGreenPurple)
        .Method("ActiveJesterChaise", &SetJesterComplex::ActiveJesterChaise);
    // The marker is registered here too, with no fields or methods because its class is empty.
    r.Component<JesterComplexMovement>("JesterComplexMovement");
}

}  // namespace game
