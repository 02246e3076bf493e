#pragma once
// Whether the device can reach the network, read at call time.

namespace eng {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual Reachability Get() const = 0;
    bool Any() const { return Get() != Reachability::NotReachable; }
};

// The desktop is on a local network unless the run is offline; the runner or a
// test may pull the cable at any time.
class LocalNetworkReachability final : public NetworkReachability {
public:
    explicit LocalNetworkReachability(bool offline) : online_(!offline) {}
    Reachability Get() const override {
        return online_ ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
    }
    void SetOnline(bool online) { online_ = online; }

private:
    bool online_;
};

}  // namespace eng
