#pragma once
// Typed access to every progress key: `Prefs::LEVEL = Prefs::LEVEL + 1;`.
// Reads of a key never written give 0 / 0.0; every write is on disk when it
// returns. The store lives in the persistent data directory and is opened on
// first use (and again if that directory changes).
#include <string>

namespace eng {
class KeyValueStore;
}  // namespace eng

namespace game {

class IntPref {
public:
    constexpr explicit IntPref(const char* key) : key_(key) {}
    operator int() const;
    const IntPref& operator=(int value) const;
    // The same write, telling whether it reached the disk (a failed one is
    // held in memory and shown to the player as unsaved progress).
    bool Set(int value) const;
    const char* key() const { return key_; }

private:
    const char* key_;
};

// A float key holds a value of a known range (0..1 unless given); a stored value
// outside it, or not a number at all, reads as the nearest end (the low end for
// not a number) and is logged.
class FloatPref {
public:
    constexpr explicit FloatPref(const char* key, float low = 0.0f, float high = 1.0f)
        : key_(key), low_(low), high_(high) {}
    operator float() const;
    const FloatPref& operator=(float value) const;
    bool Set(float value) const;
    const char* key() const { return key_; }

private:
    const char* key_;
    float low_;
    float high_;
};

struct Prefs {
    static constexpr IntPref LEVEL{"Level"};
    static constexpr IntPref LEVEL_START{"Level_Start"};
    static constexpr IntPref LEVEL_END{"Level_End"};
    static constexpr IntPref SAVE_LEVEL_GAME{"Save_level_Game"};
    static constexpr IntPref SAVE_MAP_2{"SAVE_MAP_2"};
    static constexpr IntPref SAVE_MAP_3{"SAVE_MAP_3"};
    static constexpr IntPref SAVE_MAP_4{"SAVE_MAP_4"};
    static constexpr IntPref SAVE_INTROGAME{"Save_IntroGame"};
    static constexpr IntPref SAVE_REMOTECONTROL{"Save_RemoteControl"};
    static constexpr IntPref SAVE_DRONECONTROL{"Save_DroneControl"};
    static constexpr IntPref SAVE_DRONECONTROLFIRST{"Save_DroneControlFirst"};
    static constexpr IntPref SAVE_FIRSTCHECKDRONE{"Save_FirstCheckDrone"};
    static constexpr IntPref SAVE_ClickRemoteDroneFirst{"SAVE_ClickRemoteDroneFirst"};
    static constexpr IntPref SAVE_ClickTeleDroneFirst{"SAVE_ClickTeleDroneFirst"};
    static constexpr IntPref SAVE_DROP_HIDE_TUTORIALS{"Save_Drop_Hide_Tutorials"};
    static constexpr IntPref TUTORIAL{"Tutorial"};
    static constexpr FloatPref SAVEVOLUMESOUND{"Save_VolumeSound"};
    static constexpr FloatPref SAVEVOLUMEMUSIC{"Save_VolumeMusic"};
    // The slider's range is content; anything past 10 is no setting anyone chose.
    static constexpr FloatPref SAVESENDITIVITY{"Save_Sensitivity", 0.0f, 10.0f};
    // The 3D view's drawing scale from the settings; 0 (never set) is the default scale.
    static constexpr FloatPref SAVE_RENDER_SCALE{"Save_RenderScale"};
    static constexpr IntPref FIRSTGAME{"First_Game"};
    static constexpr IntPref FB_CLICK_KEY_TUTORIALS{"CLICK_KEY_TUTORIALS"};
    static constexpr IntPref FB_PICKUP_BATTERY_1{"PICK_UP_BATTERY_1"};
    static constexpr IntPref FB_PICKUP_BATTERY_2{"PICK_UP_BATTERY_2"};
    static constexpr IntPref FB_CLICK_STEERING_WHEEL{"CLICK_STEERING_WHEEL"};
    static constexpr IntPref FB_CLICK_STICK_KANGAROO{"CLICK_STICK_KANGAROO"};
    static constexpr IntPref FB_SHOW_POPUP{"SHOW_POPUP_"};
    // Reserved: declared, never read or written by the game.
    static constexpr IntPref CHECKCAM_MAP3{"CheckCam_Map3"};
    static constexpr IntPref SAVE_TOYS{"Save_Toys"};
    static constexpr IntPref SAVE_CAMUPDATEDRONE{"Save_CamUpdateDrone"};
    static constexpr IntPref TUTORIALSLIDE{"Tutorial_Slide"};
    static constexpr IntPref FB_PICKUP_TOY1_MAP1{"PickUp_TOY1_Map1"};
    static constexpr IntPref FB_PICKUP_TOY2_MAP1{"PickUp_TOY2_Map1"};
    static constexpr IntPref FB_PICKUP_TOY3_MAP1{"PickUp_TOY3_Map1"};
    static constexpr IntPref FB_PICKUP_TOY4_MAP1{"PickUp_TOY4_Map1"};
    static constexpr IntPref FB_PICKUP_TOY5_MAP1{"PickUp_TOY5_Map1"};
    static constexpr IntPref FB_DRONE_CLICK_BUTTON_1{"DRONE_CLICK_BUTTON_1"};
    static constexpr IntPref FB_DRONE_CLICK_BUTTON_2{"DRONE_CLICK_BUTTON_2"};
    static constexpr IntPref FB_DRONE_CLICK_BUTTON_3{"DRONE_CLICK_BUTTON_3"};
    static constexpr IntPref FB_DRONE_CLICK_BUTTON_4{"DRONE_CLICK_BUTTON_4"};

    // The store behind the properties (for the consent string and tests).
    static eng::KeyValueStore& Store();
    // Changes with every write through these properties and whenever the store
    // is opened afresh: a value read once is still current while it holds.
    static unsigned long long Revision();
    // Closes the store so the next access opens it afresh (a restart, in tests);
    // what a failed write held in memory is dropped, as a restart would.
    static void Close();
};

}  // namespace game
