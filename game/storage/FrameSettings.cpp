/*
 * Keeps two per-frame settings in static caches that check Prefs::Revision() before touching the
 * stored preference, then bounds the render scale.
 */
#include "game/storage/FrameSettings.h"

#include <algorithm>

#include "game/storage/Prefs.h"

namespace game {

namespace {

// One stored float, read again only when the progress keys changed.
struct CachedFloat {
    const FloatPref& pref;
    unsigned long long readAt = 0;
    float value = 0.0f;
    bool read = false;

    float Get() {
        const unsigned long long now = Prefs::Revision();
        if (!read || readAt != now) {
            value = pref;
            readAt = now;
            read = true;
        }
        return value;
    }
};

}  // namespace

float LookSensitivity() {
    static CachedFloat cached{Prefs::SAVESENDITIVITY};
    return cached.Get();
}

float RenderScaleSetting() {
    static CachedFloat cached{Prefs::SAVE_RENDER_SCALE};
    const float stored = cached.Get();
    // 0 means never set, and clamping alone would turn it into 0.5 instead of the 0.75 default; a
    // stored 0.3 does become 0.5.
    if (stored <= 0.0f) return kDefaultRenderScale;
    return std::clamp(stored, kMinRenderScale, 1.0f);
}

}  // namespace game
