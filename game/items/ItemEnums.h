#pragma once
// The settings an item carries for the interaction selection: what a use
// means and what it moves. Their values are stored with each item in content.
#include <cstdint>
#include "engine/core/EnumList.h"

namespace game {

// Kind of a counted item; also the index of its counter and of its HUD picture.
// clang-format off
#define GAME_TYPE_ITEM_VALUES(X) \
    X(NONE)                      \
    X(KEY)                       \
    X(STICKKANGARU)              \
    X(BATTERIESTROLLEY)          \
    X(FLOWER)                    \
    X(REMOTECONTROL)             \
    X(BATTERIES)                 \
    X(SLIDE)                     \
    X(STEERINGWHEEL)             \
    X(STEERINGWHEELMAP2)         \
    X(ATTACKKANGAROOMAP2)        \
    X(TUTORIALTRAIN)             \
    X(HAMMER)
// clang-format on
enum class TypeItem : int32_t { GAME_TYPE_ITEM_VALUES(ENG_ENUM_VALUE) };

// Kind of an item whose use is not counted.
// clang-format off
#define GAME_TYPE_ITEM_NOT_NUMBER_VALUES(X) \
    X(NONE)                                 \
    X(BLOCKPUZZLE)                          \
    X(DRAWER)                               \
    X(STEERINGWHEELMAP4)                    \
    X(TESTTUBE)                             \
    X(LOCKCIRCLE)
// clang-format on
enum class TypeItemNotNumber : int32_t { GAME_TYPE_ITEM_NOT_NUMBER_VALUES(ENG_ENUM_VALUE) };

// What a use does.
// clang-format off
#define GAME_STATUS_ITEM_VALUES(X) \
    X(NONE)                        \
    X(PICK)                        \
    X(ANIM)                        \
    X(SHOWCONDITION)               \
    X(RELEASE)                     \
    X(GAMECONDITION)               \
    X(ITEMFUTILE)                  \
    X(SETACTIVE)
// clang-format on
enum class StatusItem : int32_t { GAME_STATUS_ITEM_VALUES(ENG_ENUM_VALUE) };

// The mechanism an ANIM or SETACTIVE use operates.
// clang-format off
#define GAME_TYPE_BUTTON_VALUES(X)    \
    X(NONE)                           \
    X(ButtonNotKeyDoor)               \
    X(ButtonKeyDoor)                  \
    X(ButtonMoveObj)                  \
    X(ButtonElevator)                 \
    X(ButtonRotation)                 \
    X(ButtonDoorAds)                  \
    X(SetActiveButton1Map1)           \
    X(SetActiveButtonRotAndPos)       \
    X(SetActiveButtonCloud)           \
    X(SetActiveButton4Map1)           \
    X(ActiveMiniGameLockCircle)       \
    X(WipersActive2MiniGameFirstMap4)
// clang-format on
enum class TypeButton : int32_t { GAME_TYPE_BUTTON_VALUES(ENG_ENUM_VALUE) };

// How the base moves shift `animMove`.
#define GAME_MOVE_POSITION_VALUES(X) X(NONE) X(MOVEX) X(MOVEY) X(MOVEZ) X(MOVEOBJ) X(ROTATIONY)
enum class MovePosition : int32_t { GAME_MOVE_POSITION_VALUES(ENG_ENUM_VALUE) };

#define GAME_GAME_ITEM_VALUES(X) X(NONE) X(MiniGameJesterChaise)
enum class GameItem : int32_t { GAME_GAME_ITEM_VALUES(ENG_ENUM_VALUE) };

#define GAME_CHECK_FIREBASE_VALUES(X) X(NONE)
enum class CheckFirebase : int32_t { GAME_CHECK_FIREBASE_VALUES(ENG_ENUM_VALUE) };

// clang-format off
#define GAME_SPEECH_ITEM_VALUES(X)                            \
    X(NONE)                                                   \
    X(SPEECH_herewrittenthattopayattentiontotheelectricwires) \
    X(SPEECH_Hereitisnowbacktothosedoor)                      \
    X(SPEECH_AKeycardbutitisntlightblue)
// clang-format on
enum class SpeechItem : int32_t { GAME_SPEECH_ITEM_VALUES(ENG_ENUM_VALUE) };

}  // namespace game
