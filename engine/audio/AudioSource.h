#pragma once
// A sound player on an object, with the fields level designers set in the
// editor. Playing state comes from the backend, so it ends when a non-looping
// clip ends, also headless. A paused source still counts as playing.
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // kept for content; playback speed is not changed
    bool loop = false;
    // Muted sources keep playing (and keep time) without being heard.
    bool mute = false;
    bool playOnAwake = true;

    // From the start of the clip, cutting off whatever this source was playing.
    // Ignored (with a warning) while the source or its object is disabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    // Field changes made by game code reach the playing voice here, once a frame
    // and before any call that depends on them.
    void Sync();
    void ForgetVoice() { voice_ = kNoVoice; }
    AudioBackend* Backend() const;

    AudioSystem* system_ = nullptr;
    VoiceId voice_ = kNoVoice;
    std::shared_ptr<const AudioClip> voiceClip_;
    float voiceVolume_ = 1.0f;
    bool voiceMute_ = false;
    bool voiceLoop_ = false;
};

}  // namespace eng
