#pragma once
// Where sound goes: a device, or nowhere while still keeping time. Sources talk
// to a backend through voices, one voice per play; a voice that ends or is
// stopped is gone, and calls on it are ignored.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

using VoiceId = uint32_t;
constexpr VoiceId kNoVoice = 0;

struct AudioEvent {
    enum class Kind { Play, Stop, Pause, Resume, End };
    Kind kind;
    std::string clip;
    VoiceId voice = kNoVoice;
    double time = 0.0;  // the backend's own clock (the sum of Advance steps)

    // One line for traces and logs: "audio play OpenDoor".
    std::string Line() const;
};

const char* AudioEventKindName(AudioEvent::Kind kind);

class AudioBackend {
public:
    using Listener = std::function<void(const AudioEvent&)>;

    virtual ~AudioBackend() = default;

    // From the start of the clip. A voice plays until the clip ends (never, when
    // looping), Stop is called, or the backend goes away.
    virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume, bool muted) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // A muted voice keeps playing (and keeps time) without being heard.
    virtual void SetMuted(VoiceId voice, bool muted) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    // A paused voice still counts as playing: it has not ended.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Moves the backend's clock on; voices whose clip ran out end here.
    virtual void Advance(double seconds) = 0;
    virtual const char* name() const = 0;
    // Silences the whole output (the app in the background) without touching
    // any voice's own volume, mute, pause or clock.
    virtual void SetOutputMuted(bool muted) = 0;
    virtual bool outputMuted() const = 0;

    // Sees every play, stop, pause, resume and natural end as it happens.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

protected:
    void Emit(const AudioEvent& event) const {
        if (listener_) listener_(event);
    }

private:
    Listener listener_;
};

}  // namespace eng
