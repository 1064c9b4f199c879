#pragma once

namespace game {

class IDamageable;

// The part of an enemy's combat that hears alerts: it takes the alerting party as its target
// once, until its target is cleared.
class IAlertable {
public:
    virtual ~IAlertable() = default;
    virtual void Notify(IDamageable& target) = 0;
};

}  // namespace game
