#pragma once
// Clips by name from one content directory, loaded once and shared. A name is
// the file name with or without its extension: "OpenDoor" finds OpenDoor.wav or
// OpenDoor.ogg (WAV first).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioClipLibrary {
public:
    explicit AudioClipLibrary(std::string directory);

    // Null when no readable file has that name; the reason is logged once per name.
    std::shared_ptr<AudioClip> Get(const std::string& name);
    // Clips made in code answer to their name like files do (and win over them).
    void Add(std::shared_ptr<AudioClip> clip);
    void Clear() { clips_.clear(); }

    const std::string& directory() const { return directory_; }

    // Every sound file of the directory read and, for Ogg, decoded to its end;
    // one line per file that fails, naming it.
    static std::vector<std::string> CheckAll(const std::string& directory);

    // The lookup without a cache (the content database's loader uses it).
    static std::shared_ptr<AudioClip> Load(const std::string& directory, const std::string& name, std::string& error);

private:
    std::string directory_;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;  // null = known to be missing
};

}  // namespace eng
