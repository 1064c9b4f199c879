#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "tests/support/ToolLevelStub.h"

namespace test_support {

// A harvest tool for tests that only read its level: they give the level and whether it is
// the last; nothing upgrades, and the event is there to be raised by the test.
class ToolLevelStub : public game::IHarvestToolUpgrade {
public:
    engine::Event<>& OnToolLevelUpdated() override { return toolLevelUpdated; }
    void UpgradeLevel(const game::WeaponActionData&) override {}
    void ForceIncreaseToolLevel(int) override {}
    void ForceDecreaseToolLevel() override {}
    void UpgradeToLevel(int) override {}
    bool CanUpgrade() override { return false; }
    std::shared_ptr<const game::WeaponConfig> GetToolsConfig() override { return nullptr; }
    int GetUpgradeDuration() override { return 0; }
    const game::WeaponUpgradeConfig* GetUpgradeToNextLevel() override { return nullptr; }
    bool IsToolUpgradeInProgress() override { return false; }

    engine::Event<> toolLevelUpdated;
};

}  // namespace test_support
