#pragma once
// The opening scene's kangaroo: it hops through the room, swings the glass
// hatch open, lays its stick down behind it and hops out by the two exits.
#include <vector>

#include "game/common/Engine.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class KangarooIntro : public Component {
public:
    Ref<Animator> anim;
    std::vector<Ref<Transform>> posMoveKangaroo;
    std::vector<Ref<Transform>> posMoveKangarooEndIntro;  // the two exits
    Ref<Transform> kinhIntro;                             // the hatch that swings open
    Ref<Transform> parentKinh;                            // the stick's new parent
    Ref<Transform> gaykangaroo;                           // the stick
    Ref<Transform> posMoveGayKangaroo;                    // where the stick is laid down

    void OnEnable() override;
    // A skipped opening switches the scene off mid-way: its hops, hatch and
    // stick stop where they are rather than playing on (and sounding) unseen.
    void OnDisable() override;

    // Starts the scene again (editor-wired).
    void KangarooMove();
    Sequence IeKangarooMove();

private:
    void OpenHatch();
    void LayStick();
    void LeaveByExits();
};

void RegisterKangarooIntro(Registry& r);

}  // namespace game
