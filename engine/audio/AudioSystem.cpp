#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"

namespace eng {
namespace {

// After the frame's game code, so a clip started this frame has played for this
// frame's time. Audio is a phase of its own in which nothing creates objects: the
// first audio source can be made from a click or a scene load without adding
// this hook to a phase list that is being run.
constexpr Phase kAdvancePhase = Phase::Audio;
constexpr int kAdvanceOrder = HookOrder::kAudio;

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world), backend_(std::make_unique<SilentAudioBackend>()) {
    world_.AddPhaseHook(kAdvancePhase, kAdvanceOrder, [this] { Tick(); });
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    for (AudioSource* s : sources_) s->ForgetVoice();
    pausedByAll_.clear();
    backend_ = std::move(backend);
    backend_->SetListener(listener_);
}

SilentAudioBackend* AudioSystem::silent() { return dynamic_cast<SilentAudioBackend*>(backend_.get()); }

void AudioSystem::SetListener(AudioBackend::Listener listener) {
    listener_ = std::move(listener);
    backend_->SetListener(listener_);
}

void AudioSystem::PauseAll() {
    allPaused_ = true;
    for (AudioSource* s : sources_) {
        if (!s->isPlaying() || s->isPaused()) continue;
        s->Pause();
        pausedByAll_.push_back(s);
    }
}

void AudioSystem::ResumeAll() {
    allPaused_ = false;
    std::vector<AudioSource*> paused;
    paused.swap(pausedByAll_);
    for (AudioSource* s : paused) s->UnPause();
}

void AudioSystem::Add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Remove(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
    pausedByAll_.erase(std::remove(pausedByAll_.begin(), pausedByAll_.end(), source), pausedByAll_.end());
}

void AudioSystem::Tick() {
    for (AudioSource* s : sources_) s->Sync();
    backend_->Advance(world_.clock().unscaledDeltaTime);
}

}  // namespace eng
