#pragma once
// A backend without a device: voices keep time against their clip's length, so
// "is playing" turns false when a clip ends exactly as it would on a speaker.
// Every play, stop, pause, resume and end is recorded for tests and traces.
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class SilentAudioBackend : public AudioBackend {
public:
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
    const char* name() const override { return "silent"; }
    void SetOutputMuted(bool muted) override { outputMuted_ = muted; }
    bool outputMuted() const override { return outputMuted_; }

    // What a speaker would have done with a voice (false / 0 for ended voices).
    bool IsMuted(VoiceId voice) const;
    float VolumeOf(VoiceId voice) const;
    // Seconds of the clip played so far (looping voices keep counting).
    double PositionOf(VoiceId voice) const;

    const std::vector<AudioEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    double time() const { return time_; }
    size_t liveVoices() const { return voices_.size(); }

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool muted = false;
        bool paused = false;
        float volume = 1.0f;
        double elapsed = 0.0;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void Record(AudioEvent::Kind kind, VoiceId voice, const Voice& v);

    std::map<VoiceId, Voice> voices_;  // ordered: voices ending in one step report in play order
    VoiceId next_ = 1;
    double time_ = 0.0;
    bool outputMuted_ = false;
    std::vector<AudioEvent> events_;
};

}  // namespace eng
