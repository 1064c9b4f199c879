#pragma once

namespace game {

// Switches on the running level's progress rule, for the parts below the expedition layer
// that decide when a run starts counting (a boss wakes when the player walks into its arena).
class IExpeditionStrategyActivation {
public:
    virtual ~IExpeditionStrategyActivation() = default;
    virtual void ActivateStrategy() = 0;
};

}  // namespace game
