#pragma once

namespace game {

// When a run's goals are met.
class IExpeditionProgressStrategy {
public:
    virtual ~IExpeditionProgressStrategy() = default;
    virtual bool IsActivated() const = 0;
    virtual void SetActivated(bool activated) = 0;
    virtual bool IsCompleted() = 0;
};

}  // namespace game
