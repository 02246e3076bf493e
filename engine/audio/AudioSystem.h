#pragma once
// The world's sound: owns the backend, keeps it in step with real time (sound
// does not slow down or stop with the time scale; pausing is explicit) and knows
// every enabled audio source so it can pause and resume them all.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace eng {

class AudioSource;
class SilentAudioBackend;

class AudioSystem : public WorldSystem {
public:
    // Starts with a silent backend; a runner with a device swaps in its own.
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    // Voices of the old backend end with it: sources that were playing stop.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The backend when it is the silent one (tests read its record), else null.
    SilentAudioBackend* silent();

    // Kept across backend swaps; sees every play, stop, pause, resume and end.
    void SetListener(AudioBackend::Listener listener);

    // Pauses every source that is playing and not already paused; ResumeAll
    // resumes exactly those, so a sound that had ended, or that the game paused
    // itself, stays as it was.
    void PauseAll();
    void ResumeAll();
    bool allPaused() const { return allPaused_; }

    const std::vector<AudioSource*>& sources() const { return sources_; }

private:
    friend class AudioSource;
    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void Tick();

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    AudioBackend::Listener listener_;
    std::vector<AudioSource*> sources_;  // enabled sources, in the order they were enabled
    std::vector<AudioSource*> pausedByAll_;
    bool allPaused_ = false;
};

}  // namespace eng
