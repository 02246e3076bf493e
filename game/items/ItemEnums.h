#pragma once
// The settings an item carries for the interaction selection: what a use
// means and what it moves. Their values are stored with each item in content.
#include <cstdint>

namespace game {

// Kind of a counted item; also the index of its counter and of its HUD picture.
enum class TypeItem : int32_t {
    NONE = 0,
    KEY = 1,
    STICKKANGARU = 2,
    BATTERIESTROLLEY = 3,
    FLOWER = 4,
    REMOTECONTROL = 5,
    BATTERIES = 6,
    SLIDE = 7,
    STEERINGWHEEL = 8,
    STEERINGWHEELMAP2 = 9,
    ATTACKKANGAROOMAP2 = 10,
    TUTORIALTRAIN = 11,
    HAMMER = 12,
};

// Kind of an item whose use is not counted.
enum class TypeItemNotNumber : int32_t {
    NONE = 0,
    BLOCKPUZZLE = 1,
    DRAWER = 2,
    STEERINGWHEELMAP4 = 3,
    TESTTUBE = 4,
    LOCKCIRCLE = 5,
};

// What a use does.
enum class StatusItem : int32_t {
    NONE = 0,
    PICK = 1,
    ANIM = 2,
    SHOWCONDITION = 3,
    RELEASE = 4,
    GAMECONDITION = 5,
    ITEMFUTILE = 6,
    SETACTIVE = 7,
};

// The mechanism an ANIM or SETACTIVE use operates.
enum class TypeButton : int32_t {
    NONE = 0,
    ButtonNotKeyDoor = 1,
    ButtonKeyDoor = 2,
    ButtonMoveObj = 3,
    ButtonElevator = 4,
    ButtonRotation = 5,
    ButtonDoorAds = 6,
    SetActiveButton1Map1 = 7,
    SetActiveButtonRotAndPos = 8,
    SetActiveButtonCloud = 9,
    SetActiveButton4Map1 = 10,
    ActiveMiniGameLockCircle = 11,
    WipersActive2MiniGameFirstMap4 = 12,
};

// How the base moves shift `animMove`.
enum class MovePosition : int32_t { NONE = 0, MOVEX = 1, MOVEY = 2, MOVEZ = 3, MOVEOBJ = 4, ROTATIONY = 5 };

enum class GameItem : int32_t { NONE = 0, MiniGameJesterChaise = 1 };

enum class CheckFirebase : int32_t { NONE = 0 };

enum class SpeechItem : int32_t {
    NONE = 0,
    SPEECH_herewrittenthattopayattentiontotheelectricwires = 1,
    SPEECH_Hereitisnowbacktothosedoor = 2,
    SPEECH_AKeycardbutitisntlightblue = 3,
};

}  // namespace game
