#pragma once
// The one full-screen surface the local ads and the consent form share. At
// most one thing covers the screen at a time. A window draws the current
// state (an "Advertisement" panel, or the consent form) and calls Close() or
// Watch() from its buttons; without a window, each request carries a
// scripted action that the hub's Tick performs at its time.
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace eng {

enum class FullScreenKind { Interstitial, Rewarded, AppOpen, ConsentForm };
const char* ToString(FullScreenKind kind);
// The heading of the plain panel a window draws: "Advertisement" for every ad.
const char* PanelTitle(FullScreenKind kind);

struct FullScreenState {
    FullScreenKind kind;
    double shownSince = 0.0;   // service-clock seconds
    bool canClose = false;     // the close button is live
    bool ended = false;        // the ad has run to its end (a rewarded video has paid out)
    double secondsLeft = 0.0;  // until the end; 0 once ended or for the consent form
};

class FullScreenPresenter {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    enum class ScriptedAction { None, Watch, Close };

    struct Request {
        FullScreenKind kind = FullScreenKind::Interstitial;
        double closableAfter = 0.0;  // seconds after opening the close button appears
        double duration = kNever;    // seconds after opening the content ends
        ScriptedAction scripted = ScriptedAction::None;
        double scriptedAfter = 0.0;
        std::function<void()> onEnded;                  // content ran to its end
        std::function<void(bool endedFirst)> onClosed;  // covered screen released
    };

    explicit FullScreenPresenter(std::function<double()> now) : now_(std::move(now)) {}

    // A window answers for the player: scripted actions are not performed.
    void SetInteractive(bool interactive) { interactive_ = interactive; }
    bool Interactive() const { return interactive_; }

    // False when something already covers the screen.
    bool Open(Request request);
    bool IsShowing() const { return current_.has_value(); }
    std::optional<FullScreenState> Current() const;

    // Closes before the end when allowed; false while the close button is not
    // live or nothing is shown. For the consent form this is "do not consent".
    bool Close();
    // Runs the content to its end (a rewarded video pays out), then closes.
    // For the consent form this is "consent".
    bool Watch();

    // Fires the end when its time has come and performs the scripted action.
    void Tick();

private:
    struct Showing {
        Request request;
        double openedAt;
        bool ended = false;
    };
    void End();
    void Finish();

    std::function<double()> now_;
    std::optional<Showing> current_;
    bool interactive_ = false;
};

}  // namespace eng
