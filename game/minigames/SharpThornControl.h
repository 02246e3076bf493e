#pragma once
// The thorn hall's floor as a whole: picks the thorns that poke, three at a
// time from a shuffled queue every 3 s, first behind warning markers, then
// (once the player is up on the poles) by turning them red; and lifts the
// whole field as the player climbs.
#include <vector>

#include "game/common/Engine.h"

namespace game {

class SharpThorn;

class SharpThornControl : public Component {
public:
    std::vector<Ref<SharpThorn>> m_lstSharpThorn;         // a thorn's place here is its id
    std::vector<Ref<SharpThorn>> m_lstSharpThornCurrent;  // not yet used since the last refill
    std::vector<Ref<GameObject>> m_lstImageWarningThorn;  // one marker per thorn, by id
    Coroutine m_corThornImageRed;
    Coroutine m_corThornRed;
    int m_countPlayThornRed = 0;
    float distanceSharpThorn = 0.0f;

    void OnEnable() override;
    void Start() override;

    void SharpThornImgRedPokeAnyTime();
    void SharpThornRedPokeAnyTime();
    void MoveSharp();
    Sequence IEMoveSharp();
    void SharpControlIncreasePosY(float distance);
    void StopSharpThornImageRed();

    void SetIdSharpThorn();
    void AddLstThornCurrent();
    void RandomThorn();
    void ActiveSharpThornImgRed();
    void ActiveSharpThornRed();

private:
    Sequence IeWarningSequence();
    Sequence IeRedSequence();
    template <class Poke>
    void TakeThree(Poke poke);
};

}  // namespace game
