#pragma once
// Pieces the ad manager's source files share; not for other components.
#include <functional>
#include <utility>
#include <vector>

#include "game/services/ManagerAds.h"

namespace game {

// Undo actions for every SDK event handler this manager added.
struct ManagerAds::Subscriptions {
    std::vector<std::function<void()>> undo;

    template <class E, class F>
    void Add(E& event, F handler) {
        const int id = event.Subscribe(std::move(handler));
        undo.push_back([&event, id] { event.Unsubscribe(id); });
    }
};

inline const char* TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace game
