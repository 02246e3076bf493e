/*
 * Turns playback time into poses and events. Finish has to run after a clip is filled and before
 * it is played, since sampling searches the keys by time and model clips read the last event as
 * the latest. LocalTime folds elapsed time into the clip, while CollectEvents works on unfolded
 * time so that it can see every pass a step crossed, up to a cap.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// A huge frame on a very short looping clip would otherwise walk millions of passes.
constexpr int kMaxPassesPerStep = 64;
}  // namespace

Vector3 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave time strictly between the first and last key, so a key exists on both
    // sides. With keys at 0 and 2, time 0.5 gives f = 0.25.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Vector3Key& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0 ? (time - prev->time) / span : 1.0f;
    return Vector3::LerpUnclamped(prev->value, next->value, f);
}

void AnimationClip::Finish() {
    float last = 0;
    for (AnimationTrack& t : tracks) {
        // Stable, so keys that share a time keep their given order, which makes a jump from one
        // value to the other.
        std::stable_sort(t.keys.begin(), t.keys.end(),
                         [](const Vector3Key& a, const Vector3Key& b) { return a.time < b.time; });
        if (!t.keys.empty()) last = std::max(last, t.keys.back().time);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    if (!events.empty()) last = std::max(last, events.back().time);
    // A length that was given stays, even when keys lie beyond it.
    if (length <= 0) length = last;
}

float AnimationClip::LocalTime(double elapsed, bool looping) const {
    if (length <= 0) return 0;
    if (!looping) return static_cast<float>(std::min<double>(elapsed, length));
    // With length 2, elapsed 5 gives 1, and elapsed 4 gives 0: the exact end of a pass is already
    // the start of the next.
    return static_cast<float>(std::fmod(std::max(0.0, elapsed), static_cast<double>(length)));
}

// The results point into this clip's own event list, so the clip must stay alive and unchanged
// while they are used.
void AnimationClip::CollectEvents(double from, double to, bool includeFrom, bool looping,
                                  std::vector<const AnimationEvent*>& out) const {
    if (events.empty() || to < from) return;
    auto inside = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    if (!looping || length <= 0) {
        for (const AnimationEvent& e : events) {
            if (inside(e.time)) out.push_back(&e);
        }
        return;
    }
    const double len = length;
    // With length 2, a step from 3 to 5 touches passes 1 and 2. An event at 0.5 falls at 2.5 and
    // 4.5, and just the second is inside.
    long first = static_cast<long>(std::floor(from / len));
    long last = static_cast<long>(std::floor(to / len));
    last = std::min(last, first + kMaxPassesPerStep);
    for (long pass = std::max(0L, first); pass <= last; ++pass) {
        for (const AnimationEvent& e : events) {
            if (inside(e.time + static_cast<double>(pass) * len)) out.push_back(&e);
        }
    }
}

}  // namespace eng
