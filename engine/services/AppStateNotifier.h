#pragma once
// The application's foreground/background notifications (as the mobile ads
// SDK's app-state notifier reports them) and its pause/resume notification.
#include <string>

#include "engine/services/ServiceEvent.h"

namespace eng {

enum class AppState { Foreground, Background };
inline const char* ToString(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

class AppStateNotifier {
public:
    virtual ~AppStateNotifier() = default;
    virtual AppState Current() const = 0;
    // The platform reports the app going to the background or coming back
    // (on the desktop, the window losing or regaining the player).
    virtual void SetState(AppState state) = 0;

    ServiceEvent<AppState> appStateChanged;  // main thread
    ServiceEvent<bool> applicationPaused;    // main thread; true when paused
};

}  // namespace eng
