/*
 * Plays clips on SDL_mixer channels and hands any voice that cannot get one to an inner silent
 * backend, which keeps its time. Callers see a single set of voice ids; each voice holds either a
 * channel number or the id of its silent twin. Decoded chunks are cached per clip. A voice that
 * runs out is noticed when Advance runs or when Play looks for a free channel, and its End event
 * goes out then. One backend at a time owns the device, from its constructor until its destructor
 * shuts the mixer down.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// The mixer's channels are process-wide: only one backend may own the device.
std::atomic<bool> gDeviceTaken{false};
// Keeps the "running silent" error to one line per process, however many backends are made.
std::atomic<bool> gToldSilent{false};

// Leaves the audio subsystem initialised only on success. SDL picks its driver during
// initialisation, so a failed open has to quit it before another driver can be tried.
bool TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// SDL does not fall back by itself: with no sound card the default driver
// initialises and then fails every open.
bool OpenDevice() {
    if (TryOpen()) return true;
    Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "), trying the dummy driver");
    // Override priority makes the hint win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return TryOpen();
}

// Low byte first, as WAV requires: 0x1234 is written as 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xff));
}

// Clips made in code go through the mixer's WAV reader, which converts them to
// the device format.
std::vector<uint8_t> WavBytes(const AudioClip& clip) {
    const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * sizeof(int16_t));
    const uint16_t channels = static_cast<uint16_t>(clip.channels);
    const uint32_t rate = static_cast<uint32_t>(clip.sampleRate);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the 8 bytes of the tag and the size itself, so it is the 44-byte
    // header less 8, plus the samples.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second, then bytes per frame. Stereo at 44100 Hz gives 44100 * 2 * 2 = 176400 and
    // 4.
    Put32(out, rate * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (int16_t s : clip.samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

// Maps 0..1 onto the mixer's whole-number scale, which ends at 128: 0.5 becomes 64, and anything
// above 1 stays at 128. Muting gives 0 without touching the voice's stored volume.
int MixerVolume(float volume, bool muted) {
    if (muted) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlMixerAudioBackend::Impl {
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        int channel = -1;  // -1: kept by `silent` instead (no device, or no samples)
        VoiceId silentId = kNoVoice;
        bool loop = false;
        bool muted = false;
        bool paused = false;
        float volume = 1.0f;
        // Unpaused seconds since the start, counted on through every loop pass; SetLoop works out
        // the position within the clip from it.
        double elapsed = 0.0;
    };
    // The cache is keyed by the clip's address, which can be reused once a clip is freed. The weak
    // pointer reveals that without keeping the clip alive.
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    SdlMixerAudioBackend* owner;
    bool open = false;
    bool outputMuted = false;
    std::string driver;
    // Has no listener of its own, so listeners hear each event once, from Emit below and with the
    // outer voice id.
    SilentAudioBackend silent;
    std::unordered_map<VoiceId, Voice> voices;
    // Indexed by channel number; kNoVoice marks a free channel. It must stay as long as the
    // mixer's own channel list.
    std::vector<VoiceId> channelOwner;
    std::unordered_map<const AudioClip*, Chunk> chunks;
    std::unordered_set<std::string> unplayable;  // clips already reported
    VoiceId next = 1;
    double time = 0.0;

    explicit Impl(SdlMixerAudioBackend* o) : owner(o) {}

    void Emit(AudioEvent::Kind kind, VoiceId id, const Voice& v) const {
        owner->Emit(AudioEvent{kind, v.clip->name, id, time});
    }

    Voice* Find(VoiceId id) {
        auto it = voices.find(id);
        return it == voices.end() ? nullptr : &it->second;
    }
    const Voice* Find(VoiceId id) const {
        auto it = voices.find(id);
        return it == voices.end() ? nullptr : &it->second;
    }

    // True once a voice has run out, even if its End event has not been sent yet. A paused voice
    // on a channel is never finished.
    bool Finished(const Voice& v) const {
        if (v.channel < 0) return !silent.IsPlaying(v.silentId);
        return !v.paused && Mix_Playing(v.channel) == 0;
    }

    // Returns the decoded sound for a clip, loading it on first use. Null means the voice has to
    // run silent. Failures are not cached, so each new Play tries again, but the error is logged
    // once per clip name.
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = chunks.find(clip.get());
        if (it != chunks.end()) {
            if (!it->second.clip.expired()) return it->second.chunk;
            Mix_FreeChunk(it->second.chunk);  // the address now belongs to another clip
            chunks.erase(it);
        }
        Mix_Chunk* chunk = nullptr;
        if (!clip->path.empty()) {
            chunk = Mix_LoadWAV(clip->path.c_str());
        } else if (!clip->samples.empty() && clip->sampleRate > 0 && clip->channels > 0) {
            std::vector<uint8_t> wav = WavBytes(*clip);
            // The mixer decodes into memory of its own, so the local buffer may go once this
            // returns; the final 1 makes it close the reader.
            chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        } else {
            return nullptr;  // nothing to hear: the voice only keeps time
        }
        if (!chunk) {
            if (unplayable.insert(clip->name).second) {
                Log::Error("audio: cannot play '" + clip->name + "': " + Mix_GetError());
            }
            return nullptr;
        }
        chunks[clip.get()] = Chunk{clip, chunk};
        return chunk;
    }

    // A channel whose voice has ended is free again; that voice ends now.
    int FreeChannel() {
        for (size_t ch = 0; ch < channelOwner.size(); ++ch) {
            VoiceId owner = channelOwner[ch];
            if (owner == kNoVoice) return static_cast<int>(ch);
            const Voice* v = Find(owner);
            if (!v || Finished(*v)) {
                End(owner);
                return static_cast<int>(ch);
            }
        }
        // Every channel is busy, so the count doubles, with a minimum of 16. From 8 channels it
        // grows to 16 and returns channel 8, the first new one.
        const int grown = std::max<int>(16, static_cast<int>(channelOwner.size()) * 2);
        const int first = static_cast<int>(channelOwner.size());
        Mix_AllocateChannels(grown);
        channelOwner.resize(static_cast<size_t>(grown), kNoVoice);
        return first;
    }

    void Release(Voice& v) {
        if (v.channel >= 0) {
            channelOwner[static_cast<size_t>(v.channel)] = kNoVoice;
            v.channel = -1;
        }
    }

    // Removes the voice and frees its channel before the event goes out, so a listener no longer
    // finds it. The moved-out copy keeps the clip alive for its name.
    void End(VoiceId id) {
        auto it = voices.find(id);
        if (it == voices.end()) return;
        Voice v = std::move(it->second);
        voices.erase(it);
        Release(v);
        Emit(AudioEvent::Kind::End, id, v);
    }

    VoiceId Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume, bool muted) {
        if (!clip) return kNoVoice;
        const VoiceId id = next++;
        Voice v;
        v.clip = clip;
        v.loop = loop;
        v.volume = volume;
        v.muted = muted;
        Mix_Chunk* chunk = open ? ChunkFor(clip) : nullptr;
        if (chunk) {
            int ch = FreeChannel();
            // A channel keeps the volume of its previous voice, so it is set before the first
            // sample is heard.
            Mix_Volume(ch, MixerVolume(volume, muted));
            // A loop count of -1 repeats without end; 0 plays once.
            if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) >= 0) {
                v.channel = ch;
                channelOwner[static_cast<size_t>(ch)] = id;
            } else if (unplayable.insert(clip->name).second) {
                Log::Error("audio: cannot start '" + clip->name + "': " + Mix_GetError());
            }
        }
        // Reached without a device, a chunk or a started channel. The silent backend numbers its
        // voices separately, so its id is stored beside the outer one.
        if (v.channel < 0) v.silentId = silent.Play(clip, loop, volume, muted);
        auto& stored = voices[id] = std::move(v);
        Emit(AudioEvent::Kind::Play, id, stored);
        return id;
    }

    // Unlike End, this has to silence a voice that may still be sounding. A voice that is already
    // gone is ignored and sends no event.
    void Stop(VoiceId id) {
        auto it = voices.find(id);
        if (it == voices.end()) return;
        Voice v = std::move(it->second);
        voices.erase(it);
        if (v.channel >= 0) Mix_HaltChannel(v.channel);
        else silent.Stop(v.silentId);
        Release(v);
        Emit(AudioEvent::Kind::Stop, id, v);
    }

    void SetPaused(VoiceId id, bool paused) {
        Voice* v = Find(id);
        // A voice that has run out but is not yet removed must not be paused: a paused channel
        // never counts as finished, so it would appear to play on.
        if (!v || v->paused == paused || Finished(*v)) return;
        v->paused = paused;
        if (v->channel >= 0) {
            if (paused) Mix_Pause(v->channel);
            else Mix_Resume(v->channel);
        } else if (paused) {
            silent.Pause(v->silentId);
        } else {
            silent.Resume(v->silentId);
        }
        Emit(paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume, id, *v);
    }

    void ApplyVolume(Voice& v) {
        if (v.channel >= 0) Mix_Volume(v.channel, MixerVolume(v.volume, v.muted));
        // For a voice on a channel silentId is kNoVoice, and the silent backend ignores ids it
        // does not know.
        silent.SetVolume(v.silentId, v.volume);
        silent.SetMuted(v.silentId, v.muted);
    }

    // The mixer fixes the loop count when a channel starts: turning looping off
    // lets the current pass finish; turning it on restarts the clip when it ends.
    void SetLoop(VoiceId id, bool loop) {
        Voice* v = Find(id);
        if (!v || v->loop == loop) return;
        v->loop = loop;
        if (v->channel < 0) {
            silent.SetLoop(v->silentId, loop);
            return;
        }
        if (!loop && v->clip->duration > 0.0) {
            // With a 2 s clip and 5.5 s elapsed, the pass is 1.5 s in, so the channel expires
            // after 500 ms. The minimum of 1 keeps a remainder that rounds to 0 from meaning no
            // time limit.
            const double left = v->clip->duration - std::fmod(v->elapsed, v->clip->duration);
            Mix_ExpireChannel(v->channel, std::max(1, static_cast<int>(std::lround(left * 1000.0))));
        }
    }

    void Advance(double seconds) {
        if (seconds < 0.0) return;
        time += seconds;
        // Must come before the loop, because Finished asks the silent backend about voices without
        // a channel.
        silent.Advance(seconds);
        std::vector<VoiceId> ended;
        for (auto& [id, v] : voices) {
            if (!v.paused) v.elapsed += seconds;
            if (!Finished(v)) continue;
            // A channel that stopped while its voice should loop was started without looping, or
            // was told to expire before looping came back on. It restarts here; if that fails, the
            // voice ends.
            if (v.channel >= 0 && v.loop) {
                Mix_Chunk* chunk = ChunkFor(v.clip);
                if (chunk && Mix_PlayChannel(v.channel, chunk, -1) >= 0) continue;
            }
            ended.push_back(id);
        }
        // The voice map has no order, so sorting by id makes End events come out in play order.
        // Ending them after the loop also keeps the map unchanged while it is walked.
        std::sort(ended.begin(), ended.end());
        for (VoiceId id : ended) End(id);
    }

    // Order matters: channels stop before their chunks are freed, chunks go before the mixer
    // closes, and the device is released for another backend last.
    void Shutdown() {
        if (!open) return;
        Mix_HaltChannel(-1);
        for (auto& [clip, c] : chunks) Mix_FreeChunk(c.chunk);
        chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
        gDeviceTaken = false;
    }
};

SdlMixerAudioBackend::SdlMixerAudioBackend() : impl_(std::make_unique<Impl>(this)) {
    bool expected = false;
    // Only the backend that flips the flag from false to true may open the device; any other runs
    // silent.
    if (gDeviceTaken.compare_exchange_strong(expected, true)) {
        impl_->open = OpenDevice();
        if (impl_->open) {
            const char* name = SDL_GetCurrentAudioDriver();
            impl_->driver = name ? name : "";
            // Passing -1 asks for the current channel count without changing it, so the table
            // starts at the mixer's size.
            impl_->channelOwner.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), kNoVoice);
            Log::Info("audio: sound device open (" + impl_->driver + " driver)");
        } else {
            // Gives up the claim after a failed open, so a later backend can try.
            gDeviceTaken = false;
        }
    } else {
        Log::Warning("audio: the sound device already belongs to another backend");
    }
    if (!impl_->open && !gToldSilent.exchange(true)) Log::Error("no sound device: running silent");
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() { impl_->Shutdown(); }

bool SdlMixerAudioBackend::deviceOpen() const { return impl_->open; }
const std::string& SdlMixerAudioBackend::driver() const { return impl_->driver; }
const char* SdlMixerAudioBackend::name() const { return impl_->open ? "sdl-mixer" : "silent"; }

VoiceId SdlMixerAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume, bool muted) {
    return impl_->Play(clip, loop, volume, muted);
}
void SdlMixerAudioBackend::Stop(VoiceId voice) { impl_->Stop(voice); }
void SdlMixerAudioBackend::Pause(VoiceId voice) { impl_->SetPaused(voice, true); }
void SdlMixerAudioBackend::Resume(VoiceId voice) { impl_->SetPaused(voice, false); }

void SdlMixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Impl::Voice* v = impl_->Find(voice)) {
        v->volume = volume;
        impl_->ApplyVolume(*v);
    }
}

void SdlMixerAudioBackend::SetMuted(VoiceId voice, bool muted) {
    if (Impl::Voice* v = impl_->Find(voice)) {
        v->muted = muted;
        impl_->ApplyVolume(*v);
    }
}

void SdlMixerAudioBackend::SetLoop(VoiceId voice, bool loop) { impl_->SetLoop(voice, loop); }

// A paused voice still counts as playing; one that has run out does not, even before Advance
// removes it.
bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const {
    const Impl::Voice* v = impl_->Find(voice);
    return v && !impl_->Finished(*v);
}

bool SdlMixerAudioBackend::IsPaused(VoiceId voice) const {
    const Impl::Voice* v = impl_->Find(voice);
    return v && v->paused;
}

void SdlMixerAudioBackend::Advance(double seconds) { impl_->Advance(seconds); }

// Works on the master volume, so each voice keeps its own volume and mute setting for when the
// output returns.
void SdlMixerAudioBackend::SetOutputMuted(bool muted) {
    impl_->outputMuted = muted;
    if (impl_->open) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
    impl_->silent.SetOutputMuted(muted);
}

bool SdlMixerAudioBackend::outputMuted() const { return impl_->outputMuted; }

}  // namespace eng
