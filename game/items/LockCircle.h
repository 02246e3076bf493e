#pragma once
// The dial of the pump room's vault. In its close-up the player turns it with
// the HUD's left and right buttons until its pointer touches the one lit mark
// around it, then checks: each right check lights one more step lamp, and the
// last one opens the vault. A wrong check costs only a sound.
#include <functional>
#include <vector>

#include "game/items/Items.h"

namespace game {

class ButtonDoor;

class LockCircle : public Items {
public:
    std::vector<Ref<GameObject>> m_lstUnlock;         // lamps of steps done, in step order
    std::vector<Ref<GameObject>> m_lstLock;           // lamps of steps not done, same order
    std::vector<Ref<GameObject>> lstCheckUnlockable;  // the marks around the dial; one is lit at a time
    Ref<ButtonDoor> m_btnWipers;                      // the pump button, switched off once solved
    Ref<GameObject> cam;                              // the close-up
    bool canUnlock = false;                           // the pointer touches the lit mark now
    int countCorrect = 0;                             // steps solved

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ReleaseItems() override;
    void RotationObj() override;
    void RewardsXNItems() override;
    void CanShowPopupRewards(const std::string& name) override;

    void CheckUnlockLockCirlce();
    void UpdateAfter1Turn();
    void PassGame(const std::function<void()>& _passRw = {});
    void SetBoxLockCircle(Vector3 _vecCenter, Vector3 _vecSize);

    bool Solved() const { return countCorrect >= static_cast<int>(m_lstUnlock.size()); }

private:
    void TagMarks(const char* tag);
    void LightStep(int step);
};

}  // namespace game
