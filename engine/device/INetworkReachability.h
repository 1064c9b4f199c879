#pragma once

namespace engine {

// Whether the device reports a network it can reach the internet through.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual bool IsReachable() const = 0;
};

// A reachability the platform sets: this machine reaches its servers over loopback, so it
// starts reachable; tests and stand-ins switch it.
class SettableNetworkReachability final : public INetworkReachability {
public:
    explicit SettableNetworkReachability(bool reachable = true) : reachable_(reachable) {}
    bool IsReachable() const override { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace engine
