#pragma once

#include "expeditions/progress/IExpeditionProgressStrategy.h"

namespace game {

// Before the build step chooses a rule: a run never completes.
class DefaultProgressStrategy final : public IExpeditionProgressStrategy {
public:
    bool IsActivated() const override { return activated_; }
    void SetActivated(bool activated) override { activated_ = activated; }
    bool IsCompleted() override { return false; }

private:
    bool activated_ = false;
};

}  // namespace game
