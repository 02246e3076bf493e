/*
 * Turns window focus events into one background flag and passes each change on to the pause
 * request, the audio mute and the services' app state. Separately, the constructor subscribes to
 * the services' pause signal and forwards it to the world.
 */
#include "engine/platform/AppFocus.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

namespace eng {

AppFocus::AppFocus(World& world, Services* services) : world_(world), services_(services) {
    if (!services_) return;
    pauseSubscription_ = services_->AppState().applicationPaused.Subscribe(
        [this](const bool& paused) { world_.SendApplicationPause(paused); });
}

// The subscribed lambda captures this, so it must not outlive the object; services_ must still be
// alive here.
AppFocus::~AppFocus() {
    if (services_ && pauseSubscription_) services_->AppState().applicationPaused.Unsubscribe(pauseSubscription_);
}

void AppFocus::Handle(const std::vector<WindowEvent>& events) {
    // Events apply in order: a loss then a gain in one batch runs both changes and still requests
    // the pause.
    for (const WindowEvent& e : events) {
        if (e.type == WindowEvent::Type::FocusLost) SetBackground(true);
        if (e.type == WindowEvent::Type::FocusGained) SetBackground(false);
    }
}

void AppFocus::SetBackground(bool background) {
    // Minimising also takes the focus: report each change once.
    if (background == background_) return;
    background_ = background;
    Log::Info(background ? "Application went to the background" : "Application came to the foreground");
    // The game stays paused on return: the player resumes from the pause popup.
    if (background) Application::RequestPause();
    world_.System<AudioSystem>().backend().SetOutputMuted(background);
    if (services_) services_->SetAppState(background ? AppState::Background : AppState::Foreground);
}

}  // namespace eng
