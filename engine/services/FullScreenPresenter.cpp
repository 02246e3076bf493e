/*
 * Holds the one request that covers the screen and walks it from Open to its release. Close, Watch
 * and the scripted action in Tick all release it through Finish, so onClosed runs once per
 * released request, after onEnded if the content ended. Times are counted from openedAt on the
 * now_ clock; a timed end and the script need Tick to be called regularly.
 */
#include "engine/services/FullScreenPresenter.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

const char* ToString(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::Interstitial: return "interstitial";
        case FullScreenKind::Rewarded: return "rewarded video";
        case FullScreenKind::AppOpen: return "app-open ad";
        case FullScreenKind::ConsentForm: return "consent form";
    }
    return "?";
}

const char* PanelTitle(FullScreenKind kind) {
    return kind == FullScreenKind::ConsentForm ? "Your privacy choices" : "Advertisement";
}

bool FullScreenPresenter::Open(Request request) {
    if (current_) return false;
    current_ = Showing{std::move(request), now_()};
    Log::Debug(std::string("Full screen: showing ") + ToString(current_->request.kind));
    return true;
}

std::optional<FullScreenState> FullScreenPresenter::Current() const {
    if (!current_) return std::nullopt;
    const double now = now_();
    const Request& r = current_->request;
    FullScreenState state{r.kind};
    state.shownSince = current_->openedAt;
    // With closableAfter 5 and duration 30, three seconds in gives canClose false and secondsLeft
    // 27. Ended content can be closed whatever the delay.
    state.canClose = current_->ended || now >= current_->openedAt + r.closableAfter;
    state.ended = current_->ended;
    if (!current_->ended && r.duration != kNever)
        state.secondsLeft = std::max(0.0, current_->openedAt + r.duration - now);
    return state;
}

bool FullScreenPresenter::Close() {
    const auto state = Current();
    if (!state || !state->canClose) return false;
    Finish();
    return true;
}

bool FullScreenPresenter::Watch() {
    if (!current_) return false;
    End();
    Finish();
    return true;
}

void FullScreenPresenter::Tick() {
    if (!current_) return;
    const double elapsed = now_() - current_->openedAt;
    const Request& r = current_->request;
    // kNever is infinity, so such a request never ends by time.
    if (!current_->ended && elapsed >= r.duration) End();
    if (interactive_ || r.scripted == ScriptedAction::None || elapsed < r.scriptedAfter) return;
    // A scripted early close that comes before the close button waits for it.
    if (r.scripted == ScriptedAction::Watch) Watch();
    else Close();
}

void FullScreenPresenter::End() {
    // Tick may already have ended the content when Watch gets here; the flag keeps onEnded from
    // running twice.
    if (current_->ended) return;
    current_->ended = true;
    if (current_->request.onEnded) current_->request.onEnded();
}

void FullScreenPresenter::Finish() {
    // Moved out and cleared before the callback, so onClosed finds the screen free and may open
    // the next request.
    Showing done = std::move(*current_);
    current_.reset();
    Log::Debug(std::string("Full screen: closed ") + ToString(done.request.kind));
    if (done.request.onClosed) done.request.onClosed(done.ended);
}

}  // namespace eng
