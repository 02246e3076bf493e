/*
 * Finds sound files by name and remembers the answers. Get looks in the cache first and falls back
 * on Load, which picks the file and hands it to AudioClip::FromFile. CheckAll goes over a whole
 * directory without touching any cache.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioFileInfo.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// The error_code form does not throw; a path that cannot be examined counts as no file.
bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

}  // namespace

AudioClipLibrary::AudioClipLibrary(std::string directory) : directory_(std::move(directory)) {}

std::shared_ptr<AudioClip> AudioClipLibrary::Load(const std::string& directory, const std::string& name,
                                                  std::string& error) {
    const std::filesystem::path base = std::filesystem::path(directory) / name;
    for (const char* extension : {"", ".wav", ".ogg"}) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces, so "step.1" becomes "step.1.wav". The bare name is tried
        // only when it has an extension of its own.
        candidate += extension;
        if (*extension == '\0' && !candidate.has_extension()) continue;
        // The first file that exists decides: if it cannot be read the result is null, and later
        // extensions are not tried.
        if (IsFile(candidate)) return AudioClip::FromFile(name, candidate.string(), error);
    }
    error = "no sound named '" + name + "' in " + directory;
    return nullptr;
}

std::vector<std::string> AudioClipLibrary::CheckAll(const std::string& directory) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (IsFile(it->path()) && (it->path().extension() == ".wav" || it->path().extension() == ".ogg"))
            files.push_back(it->path());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> errors;
    for (const auto& file : files) {
        std::string error;
        const std::string path = file.string();
        if (!AudioClip::FromFile(file.stem().string(), path, error)) {
            errors.push_back(error);
        } else if (file.extension() == ".ogg" && !DecodeOggFully(path, error)) {
            // FromFile already puts the path in its message, DecodeOggFully does not.
            errors.push_back(path + ": " + error);
        }
    }
    return errors;
}

std::shared_ptr<AudioClip> AudioClipLibrary::Get(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::string error;
    std::shared_ptr<AudioClip> clip = Load(directory_, name, error);
    if (!clip) Log::Error("audio: " + error);
    // A null is stored as well, so a missing name is neither looked up on disk nor logged again
    // until Clear or Add changes the entry.
    clips_.emplace(name, clip);
    return clip;
}

void AudioClipLibrary::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    std::string key = clip->name;
    // Assignment replaces an existing entry, including a null remembered from a failed lookup.
    clips_[key] = std::move(clip);
}

}  // namespace eng
