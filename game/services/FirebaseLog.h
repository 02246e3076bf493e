#pragma once
// The analytics sender of the game scene: every progress event goes through
// here. Also holds the reports several screens share (stage entry, stage
// advance, once-only events, the reward popup count).
#include <string>

#include "game/common/Engine.h"

namespace game {

class IntPref;

class FirebaseLog : public Component {
public:
    static inline FirebaseLog* ins = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Sends the event named `content` without parameters, then logs the name.
    void LogEvent(const std::string& content);

    // prefix + "00" + n, as the numbered events are named ("PLAY_LEVEL_001").
    static std::string Numbered(const std::string& prefix, int n);

    // A stage is entered: "PLAY_LEVEL_00<n>", then the stage's start event the
    // first time this installation enters it.
    void LogStageEntry(int n);
    // Sends the event named like `key` only while the key reads 0, then sets it.
    void LogEventOnce(const IntPref& key);
    // A reward popup named `name` was shown.
    void LogPopupShown(const std::string& name);

    // Sends without a FirebaseLog in the scene (the ad manager in the loading
    // scene); the same as LogEvent otherwise.
    static void Send(const std::string& content);

private:
    void LogStageStart();
};

}  // namespace game
