/*
 * Caches the look sensitivity in function statics and reads the preference again only when
 * Prefs::Revision() has moved since the last reading.
 */
#include "game/storage/LookSensitivity.h"

#include "game/storage/Prefs.h"

namespace game {

float LookSensitivity() {
    static unsigned long long readAt = 0;
    static float value = 0.0f;
    static bool read = false;
    const unsigned long long now = Prefs::Revision();
    if (!read || readAt != now) {
        value = Prefs::SAVESENDITIVITY;
        readAt = now;
        read = true;
    }
    return value;
}

}  // namespace game
