#pragma once
// Plays an InputScript frame by frame as input events. What the script names
// (a UI element, the stick, the look pad) is looked up through ScriptTargets,
// which the UI provides; the player itself knows nothing of objects.
//
// A failed lookup or assertion stops the script: failed() turns true, error()
// says "file:line: what", and no further events are produced.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"

namespace eng {

class ScriptTargets {
public:
    struct Element {
        bool found = false;
        bool active = false;   // active in the hierarchy
        Vector2 centre;        // screen pixels
        Vector3 position;      // world position of the object
        bool onScreen = true;  // its centre lies on the screen, where a finger can touch it
    };
    struct Stick {
        Vector2 centre;   // where a touch picks the stick up
        float range = 0;  // pixels of push for full deflection
    };

    virtual ~ScriptTargets() = default;
    // By object name, or by a path of names "Canvas/Home/BtnPlay".
    virtual Element FindElement(std::string_view nameOrPath) = 0;
    virtual std::optional<Stick> Joystick() = 0;
    virtual std::optional<Vector2> LookPad() = 0;
};

class ScriptPlayer : public InputSource {
public:
    // Scripted touches use pointer ids from `firstPointerId` up, away from the
    // mouse (0) and from the window's fingers (small ids from 1).
    static constexpr int kFirstPointerId = 100;
    ScriptPlayer(InputScript script, ScriptTargets& targets, int firstPointerId = kFirstPointerId);

    void Poll(int64_t frame, float dt, std::vector<InputEvent>& out) override;

    // What covers the whole screen now (a full-screen ad, the consent form),
    // or "" when nothing does. A covered screen takes no game input, as under
    // a finger: a touch or key the script would start then waits until the
    // cover goes, and touches and keys already held give only their release.
    void SetCover(std::function<std::string()> cover) { cover_ = std::move(cover); }

    bool finished() const;
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

private:
    struct Activity {
        ScriptCommand::Op op;
        ScriptDuration duration;
        std::string key;
        int pointerId = 0;
        Vector2 start, delta;  // turn: the centre, and (turns, radius)
        float elapsed = 0;
        int frames = 0;
        bool arrived = false;
        bool done = false;
        bool blocking = false;
    };

    void Advance(Activity& a, float dt, std::vector<InputEvent>& out);
    bool Run(const ScriptCommand& c, std::vector<InputEvent>& out);
    bool StartTap(const ScriptCommand& c, std::vector<InputEvent>& out);
    bool StartJoystick(const ScriptCommand& c, std::vector<InputEvent>& out);
    bool StartLook(const ScriptCommand& c, std::vector<InputEvent>& out);
    bool StartTurn(const ScriptCommand& c, std::vector<InputEvent>& out);
    bool CheckActive(const ScriptCommand& c);
    bool CheckNear(const ScriptCommand& c);
    // False when the wait is over (the state came, or the limit passed: an error).
    bool StillWaitingFor(const ScriptCommand& c);
    void Start(Activity a, const ScriptCommand& c);
    void StartTouch(const ScriptCommand& c, Vector2 start, Vector2 delta, Vector2 downAt, std::vector<InputEvent>& out);
    bool Reachable(const ScriptCommand& c, const ScriptTargets::Element& e);
    bool Fail(const ScriptCommand& c, const std::string& what);
    std::string Cover() const { return cover_ ? cover_() : std::string(); }
    // True while `c` is an input line that must wait for the screen to be uncovered.
    bool HeldByCover(const ScriptCommand& c, float dt);
    static constexpr float kLongestCover = 60.0f;  // seconds: longer than any ad runs
    static bool Expired(const ScriptDuration& d, float elapsed, int frames);
    static float DragProgress(Activity& a);

    InputScript script_;
    ScriptTargets& targets_;
    size_t next_ = 0;
    std::vector<Activity> running_;
    std::optional<ScriptDuration> wait_;
    std::optional<size_t> waitFor_;  // index of a wait for an object's state
    float waitElapsed_ = 0;
    int waitFrames_ = 0;
    int nextPointerId_;
    bool skipped_ = false;  // the line just run was a "maybe" whose target was not there
    std::string error_;
    std::function<std::string()> cover_;
    float coveredFor_ = -1.0f;  // seconds the next line has waited for the cover to go; -1 when not waiting
};

}  // namespace eng
