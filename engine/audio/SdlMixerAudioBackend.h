#pragma once
// Sound through SDL2_mixer, one mixer channel per voice. Without a usable device
// it falls back to SDL's dummy driver, and failing that runs silent (voices still
// keep time), so the game never depends on having speakers.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

class SdlMixerAudioBackend : public AudioBackend {
public:
    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    // False when running silent.
    bool deviceOpen() const;
    // The SDL audio driver in use ("pulseaudio", "dummy", ...); "" when silent.
    const std::string& driver() const;

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume, bool muted) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMuted(VoiceId voice, bool muted) override;
    void SetLoop(VoiceId voice, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    void Advance(double seconds) override;
    const char* name() const override;
    void SetOutputMuted(bool muted) override;
    bool outputMuted() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
