#pragma once
// A multicast callback list, the shape SDK events have: game code subscribes
// handlers, the SDK raises the event. Raising works on a snapshot so a handler
// may subscribe or unsubscribe (itself or others) while the event is raised;
// a handler removed during a raise is not called afterwards in that raise.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

template <class... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    int Subscribe(Handler handler) {
        const int id = nextId_++;
        handlers_.push_back({id, std::move(handler)});
        return id;
    }

    void Unsubscribe(int id) {
        std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
    }

    void Raise(const Args&... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot) {
            if (!IsSubscribed(e.id)) continue;
            e.handler(args...);
        }
    }

    bool IsSubscribed(int id) const {
        return std::any_of(handlers_.begin(), handlers_.end(), [id](const Entry& e) { return e.id == id; });
    }
    size_t HandlerCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace eng
