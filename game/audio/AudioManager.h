#pragma once
// The single owner of the game's sound: named effects and voice lines, the two
// music beds, the button click, the mute settings, and pause/resume of it all.
// Survives scene loads; a second manager removes itself.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/audio/Sound.h"
#include "game/common/Engine.h"

namespace game {

class AudioManager : public Component {
public:
    static inline AudioManager* ins = nullptr;

    std::vector<Ref<AudioSource>> settingsMusic;
    std::vector<Ref<AudioSource>> settingsSound;
    std::vector<std::shared_ptr<AudioClip>> audioClips;  // not read
    Ref<AudioSource> sourceBackGround;
    Ref<AudioSource> sourceBackGroundIngame;
    Ref<AudioSource> sourceClick;
    std::vector<Ref<AudioSource>> audioSourceOncePlay;
    std::vector<Ref<AudioSource>> audioSourceSpeech;
    std::vector<Sound> sounds;
    std::vector<Sound> soundsSpeech;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayOther(const std::string& nameSound);
    void StopOther(const std::string& nameSound);
    void StopOtherJumpAndMove(const std::string& nameSound);
    bool CheckIfTheSoundIsOn(const std::string& nameSound) const;
    void PlayOtherSoundSpeech(const std::string& nameSound);
    void StopAllSoundSpeech();
    void StopAllSound();
    void PauseSound();
    void ContinueSound();
    void Click();
    void PlayBackGround();
    void StopBackGround();
    void PlayBackGroundIngame();
    void StopBackGroundIngame();
    void SettingsSound(bool stage);
    void SettingsMusic(bool stage);

private:
    // The source of the first entry named nameSound, or null.
    AudioSource* SourceFor(const std::vector<Sound>& table, const std::vector<Ref<AudioSource>>& sources,
                           const std::string& nameSound, const Sound** entry = nullptr) const;
    static void PlayEntry(AudioSource* source, const Sound& entry);
    bool duplicate_ = false;
};

}  // namespace game
