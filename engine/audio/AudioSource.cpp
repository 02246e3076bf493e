/*
 * Connects a sound component's plain fields to a voice in the audio backend. Registration exposes
 * the fields and calls by name and adds a loader for sound clips. Enabling adds the source to the
 * world's AudioSystem, which calls Sync once a frame; disabling or destroying stops the voice and
 * takes the source out again. Play copies the fields it used, and Sync compares against those
 * copies so that only changes reach the backend.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace eng {

void RegisterAudioSource(Registry& r) {
    // Clips are looked up by name in the audio folder under the database root; the result is
    // handed back as the base Asset type.
    r.AssetLoader<AudioClip>("sound", [](AssetDatabase& db, const std::string& name, std::string& err) {
        return std::static_pointer_cast<Asset>(AudioClipLibrary::Load(db.root() + "/audio", name, err));
    });
    r.Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

// Null until Awake or OnEnable has fetched the system, so callers check the result.
AudioBackend* AudioSource::Backend() const { return system_ ? &system_->backend() : nullptr; }

void AudioSource::Awake() { system_ = &world().System<AudioSystem>(); }

void AudioSource::OnEnable() {
    if (!system_) system_ = &world().System<AudioSystem>();
    // Added before Play, so the system already knows the source when its voice starts.
    system_->Add(this);
    if (playOnAwake && clip) Play();
}

// A disabled source is silent: what it was playing stops rather than pauses.
void AudioSource::OnDisable() {
    Stop();
    if (system_) system_->Remove(this);
}

// Repeats the cleanup of OnDisable, which does no harm: the voice is already forgotten and Remove
// finds nothing. The system holds raw pointers, so a destroyed source must not stay in its list.
void AudioSource::OnDestroy() {
    Stop();
    if (system_) system_->Remove(this);
}

void AudioSource::Play() {
    AudioBackend* backend = Backend();
    if (!backend || !isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + (gameObject() ? gameObject()->name : std::string("?")) +
                     "' cannot play while disabled");
        return;
    }
    if (voice_ != kNoVoice) backend->Stop(voice_);
    voice_ = kNoVoice;
    // The copies hold the raw fields, not the clamped ones. A volume of 1.5 plays at 1.0 and is
    // remembered as 1.5, so Sync sees no change until the field itself changes.
    voiceClip_ = clip;
    voiceVolume_ = volume;
    voiceMute_ = mute;
    voiceLoop_ = loop;
    if (clip) voice_ = backend->Play(clip, loop, std::clamp(volume, 0.0f, 1.0f), mute);
}

void AudioSource::Stop() {
    AudioBackend* backend = Backend();
    if (backend && voice_ != kNoVoice) backend->Stop(voice_);
    voice_ = kNoVoice;
}

void AudioSource::Pause() {
    // Sync may stop the voice because the clip was swapped; the check below then finds nothing to
    // pause.
    Sync();
    if (AudioBackend* backend = Backend(); backend && voice_ != kNoVoice) backend->Pause(voice_);
}

void AudioSource::UnPause() {
    Sync();
    if (AudioBackend* backend = Backend(); backend && voice_ != kNoVoice) backend->Resume(voice_);
}

// The voice id is not cleared when a clip runs out; the backend's answer for that id turns false
// instead. A swapped clip shows here only after the next Sync.
bool AudioSource::isPlaying() const {
    const AudioBackend* backend = Backend();
    return backend && voice_ != kNoVoice && backend->IsPlaying(voice_);
}

bool AudioSource::isPaused() const {
    const AudioBackend* backend = Backend();
    return backend && voice_ != kNoVoice && backend->IsPaused(voice_);
}

void AudioSource::Sync() {
    AudioBackend* backend = Backend();
    if (!backend || voice_ == kNoVoice) return;
    if (clip != voiceClip_) {
        // A new clip replaces the sound: the old one stops, the new one waits for Play.
        Stop();
        return;
    }
    if (volume != voiceVolume_) backend->SetVolume(voice_, std::clamp(volume, 0.0f, 1.0f));
    if (mute != voiceMute_) backend->SetMuted(voice_, mute);
    if (loop != voiceLoop_) backend->SetLoop(voice_, loop);
    voiceVolume_ = volume;
    voiceMute_ = mute;
    voiceLoop_ = loop;
}

}  // namespace eng
