/*
 * Gathers the text constants for stored keys, animations, tags, sounds, HUD speech, analytics and
 * popups, plus three save-path builders, in a struct used without an instance. The constants are
 * compile-time pointers to literals, while the path builders are defined in Prefs.cpp and ask for
 * the data directory when called. Save.cpp takes the paths of its two list files from here.
 * Prefs.h spells its key literals itself, so a key changed here has to be changed there as well.
 */
#pragma once
// Every key name, save-file path and shared literal of the game, declared once.
#include <string>

namespace game {

// The constants are plain const char*, so == between two of them compares addresses and not text;
// wrap one in std::string to compare or join. As static constexpr members they are implicitly
// inline since C++17 and need no definition in a source file.
struct PreConsts {
    // Key names.
    static constexpr const char* FIRST_GAME = "First_Game";
    // The text is what finds the stored value: after a rename the old number stays behind under
    // the old text and the new key reads 0, as if never written.
    static constexpr const char* LEVEL = "Level";
    static constexpr const char* LEVEL_START = "Level_Start";
    static constexpr const char* LEVEL_END = "Level_End";
    static constexpr const char* SAVE_DROP_HIDE_TUTORIALS = "Save_Drop_Hide_Tutorials";
    // Letter case varies from key to key ("Save_level_Game" beside "Level_Start") and is part of
    // the name, so it has to be copied exactly.
    static constexpr const char* SAVE_LEVEL_GAME = "Save_level_Game";
    static constexpr const char* CHECKCAM_MAP3 = "CheckCam_Map3";
    static constexpr const char* SAVE_INTROGAME = "Save_IntroGame";
    static constexpr const char* SAVE_TOYS = "Save_Toys";
    // Prefs.h reads both volume keys through a FloatPref with the default 0..1 range, so a stored
    // 1.5 comes back as 1.
    static constexpr const char* SAVE_VOLUMEMUSIC = "Save_VolumeMusic";
    static constexpr const char* SAVE_VOLUMESOUND = "Save_VolumeSound";
    // Read through Prefs::SAVESENDITIVITY, whose range is 0..10 and not 0..1: a stored 4 is used
    // as it is, a stored 12 comes back as 10.
    static constexpr const char* SAVE_SENSITIVITY = "Save_Sensitivity";
    // SavePosItem hides the batteries once this value is above 1, so 1 leaves them alone and 2
    // hides them.
    static constexpr const char* SAVE_DRONECONTROL = "Save_DroneControl";
    static constexpr const char* SAVE_DRONECONTROLFIRST = "Save_DroneControlFirst";
    // 0 stands for a remote not yet taken: SavePosItem then shows the remote and hides the
    // batteries. A nonzero value hides the remote instead.
    static constexpr const char* SAVE_REMOTECONTROL = "Save_RemoteControl";
    static constexpr const char* SAVE_FIRSTCHECKDRONE = "Save_FirstCheckDrone";
    static constexpr const char* SAVE_CAMUPDATEDRONE = "Save_CamUpdateDrone";
    // This key and the four after it start with SAVE_ in capitals, unlike the Save_ keys above;
    // Prefs.h spells them the same way.
    static constexpr const char* SAVE_ClickRemoteDroneFirst = "SAVE_ClickRemoteDroneFirst";
    static constexpr const char* SAVE_ClickTeleDroneFirst = "SAVE_ClickTeleDroneFirst";
    static constexpr const char* SAVE_MAP_2 = "SAVE_MAP_2";
    static constexpr const char* SAVE_MAP_3 = "SAVE_MAP_3";
    static constexpr const char* SAVE_MAP_4 = "SAVE_MAP_4";
    static constexpr const char* TUTORIAL_SLIDE = "Tutorial_Slide";
    // "Tutorial" is also the start of "Tutorial_Slide", so a key must be matched whole and not by
    // its beginning.
    static constexpr const char* TUTORIAL = "Tutorial";

    // Save-file paths under the persistent data directory. Worked out on each
    // call so a changed data directory (tests, a second profile) is honoured.
    static std::string Path_SAVE_MAP();
    // Names the file behind the started-level list. SaveSystem also files a record whose write
    // failed under this full path, so saving and loading must both use the string built here to
    // meet the same record.
    static std::string Path_SAVE_FB_LEVEL_START_MAP();
    // Neither list constructor in Save.cpp reads this path; they use the two above. With a data
    // directory of /data it gives /data/SavePen.vyrcute.
    static std::string Path_SAVEMAP();

    // Animation states and triggers.
    static constexpr const char* ANIM_RUN = "Run";
    static constexpr const char* ANIM_Fall = "Fall";
    // Begins with the whole text of ANIM_RUN, so the two are told apart only by a full comparison.
    static constexpr const char* ANIM_RUNSPEED = "RunSpeed";
    static constexpr const char* ANIM_ATTACK = "Attack";
    static constexpr const char* ANIM_KILL = "Kill";
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_KickTheDoor = "KickTheDoor";
    // Shares its text with AUDIO_JUMP. The two are separate constants because one names an
    // animation and the other a sound, and either may change without the other.
    static constexpr const char* ANIM_JUMP = "Jump";

    // Tags.
    static constexpr const char* TAG_PLAYER = "Player";
    static constexpr const char* TAG_ITEMSDRONE = "ItemsDrone";
    // "Items" is the beginning of "ItemsDrone" above, so a prefix test for this tag would also
    // accept that one.
    static constexpr const char* TAG_ITEMS = "Items";
    static constexpr const char* TAG_DRONE = "Drone";
    static constexpr const char* TAG_ENEMY = "Enemy";
    static constexpr const char* TAG_UNTAGGED = "Untagged";
    static constexpr const char* TAG_GLASSES = "Glasses";
    static constexpr const char* TAG_TRAIN = "Train";
    static constexpr const char* TAG_ItemAttack = "ItemAttack";
    static constexpr const char* TAG_ARROWLOCKCIRCLE = "ArrowLockCircle";

    // Sound names (the audio manager plays them by these exact names).
    static constexpr const char* AUDIO_COLLECTITEM = "CollectItem";
    // AUDIO_OpenRoad further down holds the same text, so both constants ask for the same sound
    // and a rename has to reach both.
    static constexpr const char* AUDIO_OPENROAD = "OpenRoad";
    static constexpr const char* AUDIO_LOSESCREEN = "LoseScreen";
    static constexpr const char* AUDIO_WINSCREEN = "WinScreen";
    static constexpr const char* AUDIO_CollectKey = "CollectKey";
    // The text, not the constant's name, is what gets looked up. Changing its spelling here means
    // renaming the sound itself in the same step.
    static constexpr const char* AUDIO_MOVEELEVATOR = "MoveEvelator";
    static constexpr const char* AUDIO_STEP = "Step";
    static constexpr const char* AUDIO_JUMP = "Jump";
    static constexpr const char* AUDIO_OPENPAPER = "OpenPaper";
    static constexpr const char* AUDIO_PICKKEY = "PickKey";
    static constexpr const char* AUDIO_OPENDOORKEY = "OpenDoorKey";
    static constexpr const char* AUDIO_OPENDOORNOTKEY = "OpenDoorNotKey";
    static constexpr const char* AUDIO_NOTOPENDOORKEY = "NotOpenDoorKey";
    // "OpenDoor" also begins "OpenDoorKey" and "OpenDoorNotKey", which are different sounds;
    // compare the whole name.
    static constexpr const char* AUDIO_OPENDOOR = "OpenDoor";
    static constexpr const char* AUDIO_CorrectCheckLamp = "CorrectCheckLamp";
    static constexpr const char* AUDIO_ColliderItem = "ColliderItem";
    static constexpr const char* AUDIO_KangarooAttack = "KangarooAttack";
    static constexpr const char* AUDIO_KangarooStep = "KangarooStep";
    static constexpr const char* AUDIO_OpenRoad = "OpenRoad";
    static constexpr const char* AUDIO_ReleaseBatteriesTrolley = "ReleaseBatteriesTrolley";
    static constexpr const char* AUDIO_ClickButton3D = "ClickButton3D";
    static constexpr const char* AUDIO_TrainStart = "TrainStart";
    static constexpr const char* AUDIO_KangarooBreakDoor = "KangarooBreakDoor";
    static constexpr const char* AUDIO_AttackJester = "AttackJester";
    static constexpr const char* AUDIO_TrainImpact = "TrainImpact";
    static constexpr const char* AUDIO_TrainNormalRun = "TrainNormalRun";
    static constexpr const char* AUDIO_JumpScareJester = "JumpScareJester";
    static constexpr const char* AUDIO_StreeringWheel = "StreeringWheel";
    static constexpr const char* AUDIO_JesterPurpleAttack = "JesterPurpleAttack";
    static constexpr const char* AUDIO_JesterGreenAttack = "JesterGreenAttack";
    static constexpr const char* AUDIO_PrepareKillPlayer = "PrepareKillPlayer";
    static constexpr const char* AUDIO_FlowerKill = "FlowerKill";
    static constexpr const char* AUDIO_ReleaseFlower = "ReleaseFlower";
    static constexpr const char* AUDIO_MoveDoorMaze = "MoveDoorMaze";
    static constexpr const char* AUDIO_JesterDisplayRoomFlower = "JesterDisplayRoomFlower";
    static constexpr const char* AUDIO_BGMJesterRoomFlower = "BGMJesterRoomFlower";
    static constexpr const char* AUDIO_BGMJesterRoomLeaf = "BGMJesterRoomLeaf";
    static constexpr const char* AUDIO_MoveSlide = "MoveSlide";
    static constexpr const char* AUDIO_KangarooColliderTrain = "KangarooColliderTrain";
    static constexpr const char* AUDIO_SpikeAttackPlayer = "SpikeAttackPlayer";
    static constexpr const char* AUDIO_RotLockCircle = "RotLockCircle";
    static constexpr const char* AUDIO_UnlockableLockCircle = "UnlockableLockCircle";
    static constexpr const char* AUDIO_CkeckUnlockLockCircle = "CkeckUnlockLockCircle";
    static constexpr const char* AUDIO_WindBlow = "WindBlow";
    static constexpr const char* AUDIO_Wipers = "Wipers";
    static constexpr const char* AUDIO_ActiveLight = "ActiveLight";
    static constexpr const char* AUDIO_TokLockCircle = "TokLockCircle";
    static constexpr const char* AUDIO_TikLockCircle = "TikLockCircle";
    static constexpr const char* AUDIO_BROKENGLASS = "BrokenGlass";
    static constexpr const char* AUDIO_DragDrawer = "DragDrawer";
    static constexpr const char* AUDIO_DischargeTestTube = "DischargeTestTube";
    static constexpr const char* AUDIO_SprayTestTube = "SprayTestTube";
    static constexpr const char* AUDIO_SharpThornPoke = "SharpThornPoke";
    static constexpr const char* AUDIO_JumpingPoleFall = "JumpingPoleFall";
    // The three voice names start with a small letter, unlike the other sound names, and need that
    // case kept.
    static constexpr const char* AUDIO_map1VoiceC2 = "map1VoiceC2";
    static constexpr const char* AUDIO_map1VoiceC3 = "map1VoiceC3";
    static constexpr const char* AUDIO_map1VoiceC5 = "map1VoiceC5";

    // Speech lines shown on the HUD.
    static constexpr const char* TEXT_SPEECH_Findthe2batteries = "FIND 2 BATTERIES FOR REMOTE";
    static constexpr const char* TEXT_SPEECH_THELASTONEANDCANSTARTPLAYWHEREAREYOULITTLEBATTERY =
        "THE LAST ONE AND CAN START PLAY.WHERE ARE YOU, LITTLE BATTERY ?";
    static constexpr const char* TEXT_SPEECH_HACANREACHTHINGSONHIGHWITHTHISDRONE =
        "HA...CAN REACH THINGS ON HIGH WITH THIS DRONE";

    // Analytics event names and prefixes.
    static constexpr const char* FB_INTER_AD_SHOW = "INTER_AD_SHOW";
    static constexpr const char* FB_VIDEO_REWARD_AD_SHOW = "VIDEO_REWARD_AD_SHOW";
    // A prefix: the level is appended to make the full event name. Join through std::string,
    // because adding an int to a const char* moves the pointer instead: FB_WIN_LEVEL + 1 is
    // "IN_LEVEL_", not "WIN_LEVEL_1".
    static constexpr const char* FB_LOSE_LEVEL = "LOSE_LEVEL_";
    static constexpr const char* FB_WIN_LEVEL = "WIN_LEVEL_";
    static constexpr const char* FB_START_LEVEL = "START_LEVEL_";
    static constexpr const char* FB_PLAY_LEVEL = "PLAY_LEVEL_";
    // Prefs.h has an IntPref under this same text, as it has for the battery, drone button,
    // steering wheel, kangaroo, toy and popup names below. Changing such a text changes both the
    // event name and the key of a stored number.
    static constexpr const char* FB_CLICK_KEY_TUTORIALS = "CLICK_KEY_TUTORIALS";
    static constexpr const char* FB_CHECK_REVIVE = "CHECK_REVIVE";
    static constexpr const char* FB_PICKUP_BATTERY_1 = "PICK_UP_BATTERY_1";
    static constexpr const char* FB_PICKUP_BATTERY_2 = "PICK_UP_BATTERY_2";
    static constexpr const char* FB_DRONE_CLICK_BUTTON_1 = "DRONE_CLICK_BUTTON_1";
    static constexpr const char* FB_DRONE_CLICK_BUTTON_2 = "DRONE_CLICK_BUTTON_2";
    static constexpr const char* FB_DRONE_CLICK_BUTTON_3 = "DRONE_CLICK_BUTTON_3";
    static constexpr const char* FB_DRONE_CLICK_BUTTON_4 = "DRONE_CLICK_BUTTON_4";
    static constexpr const char* FB_CLICK_STEERING_WHEEL = "CLICK_STEERING_WHEEL";
    static constexpr const char* FB_CLICK_STICK_KANGAROO = "CLICK_STICK_KANGAROO";
    // Contains the whole of "CHOOSE_LEVEL_", so a search for that text anywhere in an event name
    // finds this one too; test from the start of the name.
    static constexpr const char* FB_REWARD_CHOOSE_LEVEL_ = "REWARD_CHOOSE_LEVEL_";
    static constexpr const char* FB_CHOOSE_LEVEL_ = "CHOOSE_LEVEL_";
    static constexpr const char* FB_PICKUP_TOY1_MAP1 = "PickUp_TOY1_Map1";
    static constexpr const char* FB_PICKUP_TOY2_MAP1 = "PickUp_TOY2_Map1";
    static constexpr const char* FB_PICKUP_TOY3_MAP1 = "PickUp_TOY3_Map1";
    static constexpr const char* FB_PICKUP_TOY4_MAP1 = "PickUp_TOY4_Map1";
    static constexpr const char* FB_PICKUP_TOY5_MAP1 = "PickUp_TOY5_Map1";
    // Ends in an underscore like the level prefixes, yet Prefs.h uses the text as it stands,
    // underscore included, as a complete key.
    static constexpr const char* FB_SHOW_POPUP = "SHOW_POPUP_";

    // Reward popup names.
    static constexpr const char* Pop_Battery1 = "Battery1";
    static constexpr const char* Pop_Battery2 = "Battery2";
    static constexpr const char* Pop_ControlDrone = "ControlDrone";
    static constexpr const char* Pop_RecallDrone = "RecallDrone";
    static constexpr const char* Pop_BouncingCushion = "BouncingCushion";
    static constexpr const char* Pop_PressButtonByDroneJumpBoard = "PressButtonByDroneJumpBoard";
    static constexpr const char* Pop_PressButtonByDroneBoxing = "PressButtonByDroneBoxing";
    // This text is the start of "PressButtonByDroneBoxing" above, so popup names must be compared
    // whole; a prefix test would take one for the other.
    static constexpr const char* Pop_PressButtonByDroneBox = "PressButtonByDroneBox";
    static constexpr const char* Pop_PressButtonByDroneCloud = "PressButtonByDroneCloud";
};

}  // namespace game
