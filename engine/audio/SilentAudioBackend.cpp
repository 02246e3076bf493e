/*
 * Simulates playback with a table of voices and a clock that moves only when Advance is called.
 * Play adds a voice, Stop removes it, and Advance ages the unpaused ones and removes those that
 * reach their clip's length. Being in the table is what counts as playing, so ended and unknown
 * ids get the same answers. Starts, stops, pauses, resumes and ends pass through Record, which
 * logs the event and then tells the listener.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace eng {
namespace {

// Frame steps summed in floating point fall just short of a clip's length; a
// clip must not run a frame long because of that.
constexpr double kEndTolerance = 1e-6;

}  // namespace

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void SilentAudioBackend::Record(AudioEvent::Kind kind, VoiceId voice, const Voice& v) {
    AudioEvent event{kind, v.clip->name, voice, time_};
    events_.push_back(event);
    Emit(event);
}

// Ids count upwards and are not reused when a voice ends, so an old id held by a caller cannot
// reach a newer voice. A null clip gets no voice and no event.
VoiceId SilentAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume, bool muted) {
    if (!clip) return kNoVoice;
    const VoiceId id = next_++;
    Voice& v = voices_[id];
    v.clip = clip;
    v.loop = loop;
    v.volume = volume;
    v.muted = muted;
    Record(AudioEvent::Kind::Play, id, v);
    return id;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Record(AudioEvent::Kind::Stop, voice, it->second);
    voices_.erase(it);
}

void SilentAudioBackend::Pause(VoiceId voice) {
    Voice* v = Find(voice);
    // Pausing twice records one event; Resume mirrors this.
    if (!v || v->paused) return;
    v->paused = true;
    Record(AudioEvent::Kind::Pause, voice, *v);
}

void SilentAudioBackend::Resume(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || !v->paused) return;
    v->paused = false;
    Record(AudioEvent::Kind::Resume, voice, *v);
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void SilentAudioBackend::SetMuted(VoiceId voice, bool muted) {
    if (Voice* v = Find(voice)) v->muted = muted;
}

void SilentAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

bool SilentAudioBackend::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

bool SilentAudioBackend::IsMuted(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->muted;
}

float SilentAudioBackend::VolumeOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->volume : 0.0f;
}

double SilentAudioBackend::PositionOf(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->elapsed : 0.0;
}

void SilentAudioBackend::Advance(double seconds) {
    if (seconds < 0.0) return;
    // The clock moves first, so End events carry the time at the end of the step.
    time_ += seconds;
    // Ended voices are removed before anyone hears of them, so a listener that
    // plays or stops something never sees a half-updated voice table.
    std::vector<std::pair<VoiceId, Voice>> ended;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) v.elapsed += seconds;
        // Ten steps of 0.1 add up to slightly under 1.0, yet a 1 s clip ends on the tenth because
        // of the tolerance. A clip of length 0 ends on the first Advance unless it is paused or
        // looping.
        if (!v.paused && !v.loop && v.elapsed + kEndTolerance >= v.clip->duration) {
            // The voice is moved out with its clip, so the name is still there when the event is
            // recorded below.
            ended.emplace_back(it->first, std::move(v));
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [id, v] : ended) Record(AudioEvent::Kind::End, id, v);
}

}  // namespace eng
