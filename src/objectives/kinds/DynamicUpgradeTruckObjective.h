#pragma once

#include "objectives/kinds/UpgradeTruckObjective.h"

namespace game {

// The truck upgrade that runs again whenever it is reached: a start forgets an earlier
// completion and starts the upgrade once until it completes; each completion forgets itself
// under a fresh GUID.
class DynamicUpgradeTruckObjective : public UpgradeTruckObjective {
public:
    static void Describe(engine::Schema<DynamicUpgradeTruckObjective>& s);

    void StartObjective() override;
    void CompleteObjective() override;

private:
    bool dynamicallyStarted_ = false;
};

}  // namespace game
