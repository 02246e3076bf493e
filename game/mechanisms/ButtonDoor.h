#pragma once
// Doors, gates, wall buttons and switches worked through the selection. A
// used button turns green and is untagged; a button the drone must press next
// is armed: tagged "ItemsDrone" and shown red. Key doors are tinted by their
// key number. The three wiper switches of the last stage work as one puzzle.
#include <cstdint>
#include <memory>
#include <vector>
#include "engine/core/EnumList.h"

#include "game/items/Items.h"

namespace game {

// Role of a switch in the wiper puzzle.
#define GAME_WIPERS_MAP4_VALUES(X) X(NONE) X(MASTERWIPERS) X(BUTTONWIPERS) X(STEERINGWHEELWIPERS)
enum class WipersMap4 : int32_t { GAME_WIPERS_MAP4_VALUES(ENG_ENUM_VALUE) };

class ButtonDoor : public Items {
public:
    WipersMap4 wipersMap4 = WipersMap4::NONE;
    std::vector<Color> colorButtonDoorKey;  // by key number
    std::shared_ptr<Material> materialButtonDoorKey;
    std::vector<Ref<ButtonDoor>> changeColorObjs;  // shown red when this one moves its object
    Ref<ButtonDoor> changColorObj;                 // shown green when this one moves its object
    Ref<ButtonDoor> m_masterWipers;
    Ref<ButtonDoor> m_steeringWheelWipers;
    Ref<ButtonDoor> m_btnWipers;
    bool m_firstClickBtnMasterWipers = false;
    Ref<GameObject> tutorialsIcon;
    bool doorKey = false;
    bool buttonMap2 = false;

    void Start() override;

    void FlickerButton() override;
    void MoveDoor() override;
    void MoveObj() override;
    void RotationObj() override;
    void CanShowPopupRewards(const std::string& name) override;
    void SetActiveButton() override;
    void SetActiveButton1Map1() override;
    void SetActiveButtonRotAndPos() override;
    void SetActiveButtonCloud() override;
    void SetActiveMiniGameLockCircleMap4() override;
    void WipersActive2GameMap4() override;
    void CheckFireBaseMoveAnim() override;
    void SpeechItemMap() override;

    // Used: untagged and green.
    void ChangeGreenButton();
    // Sets the indicator (second material) to one of this button's textures.
    void SetIndicatorTexture(const std::shared_ptr<Texture>& texture);

private:
    void HideTutorialIcon();
    // What every wall button does before its own work.
    void PressWallButton();
    void AfterWiperTurn(bool on, const std::shared_ptr<Texture>& texture);
    void MasterWipersTurned(bool on);
};

// Arms a drone button: tagged for the drone, its indicator red and lit red.
void ArmDroneButton(Items& button);

}  // namespace game
