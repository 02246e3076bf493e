#include "engine/input/ScriptPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Trace.h"
#include "engine/math/Mathf.h"

namespace eng {

namespace {
// Float steps of 1/60 add up to just under whole seconds.
constexpr float kTimeSlack = 1e-4f;

// Where a turning finger is after fraction `f` of `turnRadius.x` turns on a
// circle of radius `turnRadius.y` round `centre`: it starts straight above.
Vector2 OnCircle(Vector2 centre, Vector2 turnRadius, float f) {
    const float a = f * turnRadius.x * 2.0f * Mathf::PI;
    return centre + Vector2{std::sin(a), std::cos(a)} * turnRadius.y;
}
}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script, ScriptTargets& targets, int firstPointerId)
    : script_(std::move(script)), targets_(targets), nextPointerId_(firstPointerId) {}

bool ScriptPlayer::finished() const {
    return failed() || (next_ >= script_.commands().size() && running_.empty() && !wait_);
}

bool ScriptPlayer::Expired(const ScriptDuration& d, float elapsed, int frames) {
    return d.inFrames ? frames >= d.frames : elapsed + kTimeSlack >= d.seconds;
}

void ScriptPlayer::Poll(int64_t, float dt, std::vector<InputEvent>& out) {
    if (failed()) return;
    const size_t first = out.size();
    for (Activity& a : running_) Advance(a, dt, out);
    bool blocked =
        std::any_of(running_.begin(), running_.end(), [](const Activity& a) { return a.blocking && !a.done; });
    std::erase_if(running_, [](const Activity& a) { return a.done; });

    if (wait_) {
        waitElapsed_ += dt;
        ++waitFrames_;
        if (waitFor_) {
            if (!StillWaitingFor(script_.commands()[*waitFor_])) {
                wait_.reset();
                waitFor_.reset();
                if (failed()) return;
            }
        } else if (Expired(*wait_, waitElapsed_, waitFrames_)) {
            wait_.reset();
        }
    }
    while (!blocked && !wait_ && next_ < script_.commands().size()) {
        const ScriptCommand& c = script_.commands()[next_];
        if (HeldByCover(c, dt)) return;
        ++next_;
        skipped_ = false;
        if (!Run(c, out)) return;
        using Op = ScriptCommand::Op;
        blocked = !c.background && !skipped_ &&
                  (c.op == Op::Tap || c.op == Op::Press || c.op == Op::Hold || c.op == Op::Joystick ||
                   c.op == Op::Look || c.op == Op::Turn);
    }
    // Something came over the screen while a finger or key was held: the game
    // sees it let go, and nothing in between.
    if (!Cover().empty())
        out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                 [](const InputEvent& e) {
                                     return e.type != InputEvent::Type::PointerUp && e.type != InputEvent::Type::KeyUp;
                                 }),
                  out.end());
}

// How far along its path a drag is, from 0 to 1; at 1 it has arrived.
float ScriptPlayer::DragProgress(Activity& a) {
    float f = a.duration.inFrames ? float(a.frames) / float(std::max(1, a.duration.frames))
                                  : (a.duration.seconds > 0 ? a.elapsed / a.duration.seconds : 1.0f);
    if (f + kTimeSlack >= 1.0f) {
        f = 1.0f;
        a.arrived = true;
    }
    return f;
}

void ScriptPlayer::Advance(Activity& a, float dt, std::vector<InputEvent>& out) {
    a.elapsed += dt;
    ++a.frames;
    using Op = ScriptCommand::Op;
    switch (a.op) {
        case Op::Tap:
            if (Expired(a.duration, a.elapsed, a.frames)) {
                out.push_back(InputEvent::PointerUp(a.pointerId, a.start));
                a.done = true;
            }
            break;
        case Op::Press:
            out.push_back(InputEvent::KeyUp(a.key));
            a.done = true;
            break;
        case Op::Hold:
            if (Expired(a.duration, a.elapsed, a.frames)) {
                out.push_back(InputEvent::KeyUp(a.key));
                a.done = true;
            }
            break;
        case Op::Joystick:
            if (a.frames == 1) out.push_back(InputEvent::PointerMove(a.pointerId, a.start + a.delta));
            if (Expired(a.duration, a.elapsed, a.frames)) {
                out.push_back(InputEvent::PointerUp(a.pointerId, a.start + a.delta));
                a.done = true;
            }
            break;
        case Op::Look: {
            // The release comes one frame after arriving, so the last step of
            // the drag is still seen as movement of a held touch.
            if (a.arrived) {
                out.push_back(InputEvent::PointerUp(a.pointerId, a.start + a.delta));
                a.done = true;
                break;
            }
            out.push_back(InputEvent::PointerMove(a.pointerId, a.start + a.delta * DragProgress(a)));
            break;
        }
        case Op::Turn: {
            if (a.arrived) {
                out.push_back(InputEvent::PointerUp(a.pointerId, OnCircle(a.start, a.delta, 1.0f)));
                a.done = true;
                break;
            }
            out.push_back(InputEvent::PointerMove(a.pointerId, OnCircle(a.start, a.delta, DragProgress(a))));
            break;
        }
        default: a.done = true; break;
    }
}

bool ScriptPlayer::Run(const ScriptCommand& c, std::vector<InputEvent>& out) {
    using Op = ScriptCommand::Op;
    switch (c.op) {
        case Op::Wait:
            waitElapsed_ = 0;
            waitFrames_ = 0;
            if (c.duration.inFrames ? c.duration.frames > 0 : c.duration.seconds > 0) wait_ = c.duration;
            return true;
        case Op::WaitActive:
        case Op::WaitInactive:
        case Op::WaitNear:
            waitElapsed_ = 0;
            waitFrames_ = 0;
            if (!StillWaitingFor(c)) return !failed();
            wait_ = c.duration;
            waitFor_ = static_cast<size_t>(&c - script_.commands().data());
            return true;
        case Op::Tap: return StartTap(c, out);
        case Op::Press:
        case Op::Hold: {
            out.push_back(InputEvent::KeyDown(c.target));
            Activity a{c.op, c.duration};
            a.key = c.target;
            Start(std::move(a), c);
            return true;
        }
        case Op::Joystick: return StartJoystick(c, out);
        case Op::Look: return StartLook(c, out);
        case Op::Turn: return StartTurn(c, out);
        case Op::AssertActive:
        case Op::AssertInactive: return CheckActive(c);
        case Op::AssertNear: return CheckNear(c);
    }
    return true;
}

void ScriptPlayer::Start(Activity a, const ScriptCommand& c) {
    a.blocking = !c.background;
    running_.push_back(std::move(a));
}

// A new finger goes down at `downAt` and is followed from then on by Advance.
void ScriptPlayer::StartTouch(const ScriptCommand& c, Vector2 start, Vector2 delta, Vector2 downAt,
                              std::vector<InputEvent>& out) {
    Activity a{c.op, c.duration};
    a.pointerId = nextPointerId_++;
    a.start = start;
    a.delta = delta;
    out.push_back(InputEvent::PointerDown(a.pointerId, downAt));
    Start(std::move(a), c);
}

// A finger cannot reach what is missing, hidden or off the screen: a box that
// never slid into view is a fault to report.
bool ScriptPlayer::Reachable(const ScriptCommand& c, const ScriptTargets::Element& e) {
    if (!e.found) return Fail(c, "no object named '" + c.target + "'");
    if (!e.active) return Fail(c, "'" + c.target + "' is not active");
    if (!e.onScreen) return Fail(c, "'" + c.target + "' is off the screen");
    return true;
}

// A tester waits for an ad to close before touching the game again, and so
// does the script: the line holds until nothing covers the screen (traced
// once), and stops the run only if the cover never goes.
bool ScriptPlayer::HeldByCover(const ScriptCommand& c, float dt) {
    using Op = ScriptCommand::Op;
    const bool input = c.op == Op::Tap || c.op == Op::Press || c.op == Op::Hold || c.op == Op::Joystick ||
                       c.op == Op::Look || c.op == Op::Turn;
    const std::string cover = input ? Cover() : std::string();
    if (cover.empty()) {
        coveredFor_ = -1.0f;
        return false;
    }
    if (coveredFor_ < 0.0f) {
        coveredFor_ = 0.0f;
        Trace::Emit(TraceKind::Log,
                    "script line " + std::to_string(c.line) + " waits: the screen is covered by " + cover);
        return true;
    }
    coveredFor_ += dt;
    if (coveredFor_ > kLongestCover)
        Fail(c, "the screen stayed covered by " + cover + " for " + std::to_string(int(kLongestCover)) + " s");
    return true;
}

bool ScriptPlayer::StartTap(const ScriptCommand& c, std::vector<InputEvent>& out) {
    ScriptTargets::Element e = targets_.FindElement(c.target);
    // A puzzle that may already be solved: its buttons may be gone, and that is fine.
    if (c.optional && !(e.found && e.active && e.onScreen)) {
        Trace::Emit(TraceKind::Assert, "maybe tap " + c.target + " skipped (line " + std::to_string(c.line) + ")");
        skipped_ = true;
        return true;
    }
    if (!Reachable(c, e)) return false;
    StartTouch(c, e.centre, {}, e.centre, out);
    return true;
}

bool ScriptPlayer::StartJoystick(const ScriptCommand& c, std::vector<InputEvent>& out) {
    std::optional<ScriptTargets::Stick> stick = targets_.Joystick();
    if (!stick) return Fail(c, "there is no active joystick");
    StartTouch(c, stick->centre, Vector2::ClampMagnitude(c.vector, 1.0f) * stick->range, stick->centre, out);
    return true;
}

bool ScriptPlayer::StartLook(const ScriptCommand& c, std::vector<InputEvent>& out) {
    std::optional<Vector2> pad = targets_.LookPad();
    if (!pad) return Fail(c, "there is no active look pad");
    StartTouch(c, *pad, c.vector, *pad, out);
    return true;
}

// A finger on a wheel: it goes down above the element's centre and circles it,
// clockwise for positive turns, y up.
bool ScriptPlayer::StartTurn(const ScriptCommand& c, std::vector<InputEvent>& out) {
    ScriptTargets::Element e = targets_.FindElement(c.target);
    if (!Reachable(c, e)) return false;
    StartTouch(c, e.centre, c.vector, OnCircle(e.centre, c.vector, 0.0f), out);
    return true;
}

bool ScriptPlayer::CheckActive(const ScriptCommand& c) {
    bool wantActive = c.op == ScriptCommand::Op::AssertActive;
    std::string what = std::string(wantActive ? "active " : "inactive ") + c.target;
    ScriptTargets::Element e = targets_.FindElement(c.target);
    if (!e.found) return Fail(c, "no object named '" + c.target + "'");
    if (e.active != wantActive) {
        Trace::Emit(TraceKind::Assert, what + " failed (line " + std::to_string(c.line) + ")");
        return Fail(c, "assertion failed: '" + c.target + "' is " + (e.active ? "active" : "not active"));
    }
    Trace::Emit(TraceKind::Assert, what + " ok (line " + std::to_string(c.line) + ")");
    return true;
}

// A walk that went astray fails where it went astray, not at a later wait.
bool ScriptPlayer::CheckNear(const ScriptCommand& c) {
    ScriptTargets::Element e = targets_.FindElement(c.target);
    if (!e.found) return Fail(c, "no object named '" + c.target + "'");
    const float off = Vector3::Distance(e.position, c.point);
    char where[160];
    std::snprintf(where, sizeof where, "'%s' is at (%.2f, %.2f, %.2f), %.2f m from (%.2f, %.2f, %.2f)",
                  c.target.c_str(), e.position.x, e.position.y, e.position.z, off, c.point.x, c.point.y, c.point.z);
    if (off > c.radius) {
        Trace::Emit(TraceKind::Assert, "near " + c.target + " failed (line " + std::to_string(c.line) + ")");
        return Fail(c, std::string("assertion failed: ") + where);
    }
    Trace::Emit(TraceKind::Assert, "near " + c.target + " ok (line " + std::to_string(c.line) + ")");
    return true;
}

bool ScriptPlayer::StillWaitingFor(const ScriptCommand& c) {
    if (c.op == ScriptCommand::Op::WaitNear) {
        ScriptTargets::Element e = targets_.FindElement(c.target);
        if (e.found && Vector3::Distance(e.position, c.point) <= c.radius) return false;
        if (!Expired(c.duration, waitElapsed_, waitFrames_)) return true;
        Fail(c, "'" + c.target + "' " + (e.found ? "" : "does not exist and ") + "did not come near the point in time");
        return false;
    }
    bool wantActive = c.op == ScriptCommand::Op::WaitActive;
    ScriptTargets::Element e = targets_.FindElement(c.target);
    // An object that does not exist yet may still come (a screen built later).
    if (e.found && e.active == wantActive) return false;
    if (!Expired(c.duration, waitElapsed_, waitFrames_)) return true;
    Fail(c, "'" + c.target + "' " + (e.found ? "" : "does not exist and ") + "did not become " +
                (wantActive ? "active" : "inactive") + " in time");
    return false;
}

bool ScriptPlayer::Fail(const ScriptCommand& c, const std::string& what) {
    error_ = (c.source.empty() ? script_.sourceName() : c.source) + ":" + std::to_string(c.line) + ": " + what;
    return false;
}

}  // namespace eng
