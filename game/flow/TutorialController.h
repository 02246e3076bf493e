#pragma once
// Steps through the footprint markers that lead the player; driven by editor
// events only.
#include <vector>

#include "game/common/Engine.h"

namespace game {

class TutorialController : public Component {
public:
    static inline TutorialController* ins = nullptr;

    std::vector<Ref<GameObject>> footBloodPre;
    int vtTutorial = 0;

    void Awake() override;
    void OnDestroy() override;

    void SetTutorials();
    void SetTutorialsEgg();
    void HideTutorials();
    void SetTutorialsAds();

private:
    void SetGuide(int index, bool on);
};

}  // namespace game
