/*
 * Plays the game's sounds through audio sources assigned in content, with one instance reachable
 * through ins. A named sound is looked up in a table of entries, and the entry's number picks the
 * source at the same position in a parallel list. Start writes those numbers, so lookups by name
 * rely on it having run. Effects and speech have separate tables and source lists, while the two
 * music beds and the click each have a source of their own. Muting works on two further lists,
 * independent of the tables.
 */
#include "game/audio/AudioManager.h"

#include "game/storage/Prefs.h"

namespace game {

// The quoted names are what content uses, so a member can be renamed in C++ as long as its string
// stays the same.
void RegisterAudioManager(eng::Registry& r) {
    r.Record<Sound>("Sound")
        .Field("name", &Sound::name)
        .Field("number", &Sound::number)
        .Field("clip", &Sound::clip)
        .Field("volume", &Sound::volume)
        .Field("pitch", &Sound::pitch)
        .Field("loop", &Sound::loop)
        .Field("playAwake", &Sound::playAwake);
    r.Component<AudioManager>("AudioManager")
        .Field("settingsMusic", &AudioManager::settingsMusic)
        .Field("settingsSound", &AudioManager::settingsSound)
        .Field("audioClips", &AudioManager::audioClips)
        .Field("sourceBackGround", &AudioManager::sourceBackGround)
        .Field("sourceBackGroundIngame", &AudioManager::sourceBackGroundIngame)
        .Field("sourceClick", &AudioManager::sourceClick)
        .Field("audioSourceOncePlay", &AudioManager::audioSourceOncePlay)
        .Field("audioSourceSpeech", &AudioManager::audioSourceSpeech)
        .Field("sounds", &AudioManager::sounds)
        .Field("soundsSpeech", &AudioManager::soundsSpeech)
        .Method("PlayOther", &AudioManager::PlayOther)
        .Method("StopOther", &AudioManager::StopOther)
        .Method("PlayOtherSoundSpeech", &AudioManager::PlayOtherSoundSpeech)
        .Method("StopAllSoundSpeech", &AudioManager::StopAllSoundSpeech)
        .Method("StopAllSound", &AudioManager::StopAllSound)
        .Method("PauseSound", &AudioManager::PauseSound)
        .Method("ContinueSound", &AudioManager::ContinueSound)
        .Method("Click", &AudioManager::Click)
        .Method("PlayBackGround", &AudioManager::PlayBackGround)
        .Method("StopBackGround", &AudioManager::StopBackGround)
        .Method("PlayBackGroundIngame", &AudioManager::PlayBackGroundIngame)
        .Method("StopBackGroundIngame", &AudioManager::StopBackGroundIngame)
        .Method("SettingsSound", &AudioManager::SettingsSound)
        .Method("SettingsMusic", &AudioManager::SettingsMusic);
}

void AudioManager::Awake() {
    // The first manager to wake keeps the role. A later one marks itself before asking to be
    // destroyed, so that its Start does nothing should it still run.
    if (ins && ins != this) {
        duplicate_ = true;
        world().Destroy(gameObject());
        return;
    }
    ins = this;
    world().DontDestroyOnLoad(gameObject());
}

void AudioManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager that stays.
    if (ins == this) ins = nullptr;
}

void AudioManager::Start() {
    if (duplicate_) return;
    // Overwrites whatever number content gave: the entry at position 2 always plays through source
    // 2. Reordering a table therefore means reordering its source list too.
    for (size_t k = 0; k < sounds.size(); ++k) sounds[k].number = static_cast<int>(k);
    for (size_t k = 0; k < soundsSpeech.size(); ++k) soundsSpeech[k].number = static_cast<int>(k);
    // A stored value of 1 means muted, because true sets the mute flag. Any other value leaves the
    // sources as content set them.
    if (static_cast<float>(Prefs::SAVEVOLUMEMUSIC) == 1.0f) SettingsMusic(true);
    if (static_cast<float>(Prefs::SAVEVOLUMESOUND) == 1.0f) SettingsSound(true);
}

// The first entry with the name wins, so a later duplicate is never reached. An unknown name gives
// null without a log line, while a number outside the source list logs an error: number 3 with
// three sources fails, as the last index is 2. The result is also null when the slot itself is
// empty.
AudioSource* AudioManager::SourceFor(const std::vector<Sound>& table, const std::vector<Ref<AudioSource>>& sources,
                                     const std::string& nameSound, const Sound** entry) const {
    for (const Sound& s : table) {
        if (s.name != nameSound) continue;
        if (s.number < 0 || static_cast<size_t>(s.number) >= sources.size()) {
            Log::Error("AudioManager: no source for sound \"" + nameSound + "\" (entry " + std::to_string(s.number) +
                       ")");
            return nullptr;
        }
        if (entry) *entry = &s;
        return sources[static_cast<size_t>(s.number)].get();
    }
    return nullptr;
}

void AudioManager::PlayEntry(AudioSource* source, const Sound& entry) {
    if (!source) return;
    // The entry's settings go onto the source before Play, so that playback starts with this clip
    // and volume.
    source->volume = entry.volume;
    source->loop = entry.loop;
    source->clip = entry.clip;
    source->Play();
}

void AudioManager::PlayOther(const std::string& nameSound) {
    const Sound* entry = nullptr;
    // A non-null source implies that entry was filled in, which makes the dereference valid.
    if (AudioSource* s = SourceFor(sounds, audioSourceOncePlay, nameSound, &entry)) PlayEntry(s, *entry);
}

void AudioManager::StopOther(const std::string& nameSound) {
    if (AudioSource* s = SourceFor(sounds, audioSourceOncePlay, nameSound)) s->Stop();
}

void AudioManager::StopOtherJumpAndMove(const std::string& nameSound) { StopOther(nameSound); }

// Also false when the name is unknown or has no source.
bool AudioManager::CheckIfTheSoundIsOn(const std::string& nameSound) const {
    AudioSource* s = SourceFor(sounds, audioSourceOncePlay, nameSound);
    return s && s->isPlaying();
}

// The stop comes before the lookup, so even an unknown name silences the line being spoken.
void AudioManager::PlayOtherSoundSpeech(const std::string& nameSound) {
    StopAllSoundSpeech();  // a new line always cuts the previous one
    const Sound* entry = nullptr;
    if (AudioSource* s = SourceFor(soundsSpeech, audioSourceSpeech, nameSound, &entry)) PlayEntry(s, *entry);
}

void AudioManager::StopAllSoundSpeech() {
    for (auto& s : audioSourceSpeech)
        if (s) s->Stop();
}

// Covers the effects only; speech, music and the click play on.
void AudioManager::StopAllSound() {
    for (auto& s : audioSourceOncePlay)
        if (s) s->Stop();
}

// Leaves the click out. ContinueSound walks the same sources, so one added here has to be added
// there as well, or it would stay paused.
void AudioManager::PauseSound() {
    for (auto& s : audioSourceOncePlay)
        if (s) s->Pause();
    for (auto& s : audioSourceSpeech)
        if (s) s->Pause();
    if (sourceBackGround) sourceBackGround->Pause();
    if (sourceBackGroundIngame) sourceBackGroundIngame->Pause();
}

void AudioManager::ContinueSound() {
    // Only paused sources come back; one that had ended stays silent.
    for (auto& s : audioSourceOncePlay)
        if (s) s->UnPause();
    for (auto& s : audioSourceSpeech)
        if (s) s->UnPause();
    if (sourceBackGround) sourceBackGround->UnPause();
    if (sourceBackGroundIngame) sourceBackGroundIngame->UnPause();
}

void AudioManager::Click() {
    if (sourceClick) sourceClick->Play();
}

// Starting one music bed does not stop the other, so a caller that switches between them must stop
// the old one itself.
void AudioManager::PlayBackGround() {
    if (sourceBackGround) sourceBackGround->Play();
}
void AudioManager::StopBackGround() {
    if (sourceBackGround) sourceBackGround->Stop();
}
void AudioManager::PlayBackGroundIngame() {
    if (sourceBackGroundIngame) sourceBackGroundIngame->Play();
}
void AudioManager::StopBackGroundIngame() {
    if (sourceBackGroundIngame) sourceBackGroundIngame->Stop();
}

// The flag means mute, not enabled: true silences. Only sources listed in settingsSound are
// affected, so an effect source missing from that list stays audible.
void AudioManager::SettingsSound(bool stage) {
    for (auto& s : settingsSound)
        if (s) s->mute = stage;
}

void AudioManager::SettingsMusic(bool stage) {
    for (auto& s : settingsMusic)
        if (s) s->mute = stage;
}

}  // namespace game
