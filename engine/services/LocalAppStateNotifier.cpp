#include "engine/services/LocalAppStateNotifier.h"

namespace eng {

void LocalAppStateNotifier::SetState(AppState state) {
    if (state == state_) return;
    state_ = state;
    LogSdkEvent("AppState", "changed", ToString(state));
    const bool paused = state == AppState::Background;
    // Pause is reported before the state change on the way out and after it on
    // the way back, the order a phone's lifecycle gives.
    if (paused) poster_.Post([this] { applicationPaused.Raise(true); });
    poster_.Post([this, state] { appStateChanged.Raise(state); });
    if (!paused) poster_.Post([this] { applicationPaused.Raise(false); });
}

}  // namespace eng
