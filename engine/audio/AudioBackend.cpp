/*
 * Turns an audio event into one line of text, the word for its kind followed by the clip's name,
 * as in "audio stop OpenDoor".
 */
#include "engine/audio/AudioBackend.h"

namespace eng {

const char* AudioEventKindName(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::Play: return "play";
        case AudioEvent::Kind::Stop: return "stop";
        case AudioEvent::Kind::Pause: return "pause";
        case AudioEvent::Kind::Resume: return "resume";
        case AudioEvent::Kind::End: return "end";
    }
    return "?";
}

std::string AudioEvent::Line() const { return std::string("audio ") + AudioEventKindName(kind) + " " + clip; }

}  // namespace eng
