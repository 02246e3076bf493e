#pragma once
// The runner reports window focus and minimising here; subscribers hear of it
// on the main thread at the next drain.
#include "engine/services/AppStateNotifier.h"
#include "engine/services/ServiceContext.h"

namespace eng {

class LocalAppStateNotifier final : public AppStateNotifier {
public:
    explicit LocalAppStateNotifier(MainThreadPoster poster) : poster_(std::move(poster)) {}
    AppState Current() const override { return state_; }
    // Going to the background pauses the app and coming back resumes it;
    // reporting the state it is already in tells nobody anything.
    void SetState(AppState state) override;

private:
    MainThreadPoster poster_;
    AppState state_ = AppState::Foreground;
};

}  // namespace eng
