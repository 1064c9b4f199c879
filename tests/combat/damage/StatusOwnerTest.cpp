#include <gtest/gtest.h>

#include <vector>

#include "combat/damage/StatusOwner.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

// Over the shipped statuses: DamageToBossesChange may be held only once.
class StatusOwnerTest : public ::testing::Test {
protected:
    StatusOwnerTest() {
        configs.service.Load();
        owner = world.CreateGameObject("Actor")->AddComponent<StatusOwner>();
        owner->Construct(configs.service);
    }
    engine::LogCapture log;
    config_test::ServiceRig configs;
    engine::World world;
    StatusOwner* owner = nullptr;
};

TEST_F(StatusOwnerTest, AOnceOnlyStatusIsHeldOnceAndOthersStack) {
    owner->GainStatus({StatusTypeId::DamageToBossesChange, 0.25f});
    owner->GainStatus({StatusTypeId::DamageToBossesChange, 0.5f});
    owner->GainStatus({StatusTypeId::CritDamageChange, 0.2f});
    owner->GainStatus({StatusTypeId::CritDamageChange, 0.2f});
    EXPECT_EQ(owner->Statuses(),
              (std::vector<StatusSetup>{{StatusTypeId::DamageToBossesChange, 0.25f},
                                        {StatusTypeId::CritDamageChange, 0.2f},
                                        {StatusTypeId::CritDamageChange, 0.2f}}));
    EXPECT_EQ(log.Count("Status gained: DamageToBossesChange"), 1);
}

TEST_F(StatusOwnerTest, LosingBySetupTakesOneAndByKindTakesAll) {
    owner->GainStatus({StatusTypeId::CritDamageChange, 0.2f});
    owner->GainStatus({StatusTypeId::CritDamageChange, 0.3f});
    owner->GainStatus({StatusTypeId::CritDamageChange, 0.2f});
    owner->LoseStatus(StatusSetup{StatusTypeId::CritDamageChange, 0.2f});
    EXPECT_EQ(owner->Statuses(),
              (std::vector<StatusSetup>{{StatusTypeId::CritDamageChange, 0.3f},
                                        {StatusTypeId::CritDamageChange, 0.2f}}));
    owner->LoseStatus(StatusSetup{StatusTypeId::DamageChange, 1.0f});
    EXPECT_EQ(owner->Statuses().size(), 2u) << "a setup not held changes nothing";
    owner->LoseStatus(StatusTypeId::CritDamageChange);
    EXPECT_TRUE(owner->Statuses().empty());
    EXPECT_EQ(log.Count("Status lost: CritDamageChange"), 3);
}

}  // namespace
}  // namespace game
