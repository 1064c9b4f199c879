#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorView.h"
#include "combat/enemies/EnemySpawner2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/ProgressRecords.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/LivingEnemies.h"
#include "tests/support/CampStoryEnd.h"
#include "ui/core/Button.h"
#include "ui/popups/CisternPump.h"
#include "ui/popups/CisternPumpModularPopup.h"
#include "world/triggers/PlayerProximityTrigger.h"

// The camp's fuel cisterns, on the shipped camp: past the supply depot the story asks for the
// fuel pumped from the right cistern into the left one, a timed job claimed from the cisterns'
// popup; the pumping's noise then draws three zombies to kill before the zones' levels.

// Named apart from the other camp tests the build may compile beside it.
namespace game::camp_fuel_cisterns {
namespace {

using camp_story_end::kCisternPumpObjective;
using camp_story_end::kCisternZombiesObjective;

constexpr const char* kZombieSpots[] = {"CisternZombieA", "CisternZombieB", "CisternZombieC"};

class CampFuelCisterns : public session_test::HubStage {
protected:
    Objective* CurrentStep() { return Project<IObjectiveSystem>().GetCurrentObjective(); }
    bool CurrentIs(const char* id) {
        return session->RunUntil(
            [&] { return CurrentStep() != nullptr && CurrentStep()->Id() == id; }, 300, kFrame);
    }
    CisternPump& Pump() {
        auto* pump = Named<CisternPump>("FuelCisterns");
        EXPECT_NE(pump, nullptr);
        return *pump;
    }
    CisternPumpModularPopup& Popup() {
        const auto popups = session->World().FindObjectsOfType<CisternPumpModularPopup>(true);
        if (popups.size() != 1U) {
            ADD_FAILURE() << popups.size() << " cistern popups";
            std::abort();
        }
        return *popups.front();
    }
    // A part of the cisterns: other screens hold objects of the same names.
    engine::GameObject* Part(const std::string& path) {
        engine::Transform* part = Pump().transform()->Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part != nullptr ? part->gameObject() : nullptr;
    }
    bool Active(const char* path) {
        const engine::GameObject* part = Part(path);
        return part != nullptr && part->ActiveInHierarchy();
    }
    float LiquidHeight(const char* cistern) {
        const engine::GameObject* liquid = Part(std::string(cistern) + "/Liquid");
        return liquid != nullptr ? liquid->transform()->LocalPosition().y : -1.0F;
    }
    // The living zombies the cisterns' spots have sent.
    std::vector<ActorEnemy*> Alive() {
        std::vector<ActorEnemy*> alive;
        for (const char* name : kZombieSpots) {
            auto* spot = Named<EnemySpawner2>(name);
            if (spot != nullptr) {
                AddLivingEnemiesSentBy(*spot, alive);
            }
        }
        return alive;
    }
    // As if that many seconds more had passed since the pumping started.
    void PassPumpingTime(std::int64_t seconds) {
        for (CustomProgressData& timer :
             Project<ISaveDataService>().LoadData<GameSaveDataV2>()->customProgressData) {
            if (timer.guid == Pump().guid) {
                timer.startTimeUnix -= seconds;
                return;
            }
        }
        ADD_FAILURE() << "no timer under the pump's guid";
    }
};

// The cisterns offer nothing before their step; past the depot the player stands at them and
// starts the pumping: the hoses switch, the countdown and the bars show, the fuel runs from the
// right cistern into the left, and once its time is up the claim completes the step.
TEST_F(CampFuelCisterns, ThePumpingRunsOnItsTimerAndItsClaimCompletesTheStep) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::StoryToTheCisterns()));
    ASSERT_TRUE(CurrentIs(kCisternPumpObjective));
    EXPECT_EQ(CurrentStep()->Name(), "Pump the fuel between the cisterns");
    ASSERT_NE(CurrentStep()->FollowTarget(), nullptr);
    EXPECT_EQ(CurrentStep()->FollowTarget()->gameObject()->Name(), "Pump") << "the flashed pump";
    EXPECT_TRUE(Active("PumpSpot")) << "the cisterns are offered while their step is asked";
    EXPECT_FLOAT_EQ(LiquidHeight("RightCistern"), 1.9F);
    EXPECT_FLOAT_EQ(LiquidHeight("LeftCistern"), 0.1F);

    Stand(Pump().transform()->Position());
    Frames(10);
    ASSERT_TRUE(Popup().gameObject()->ActiveInHierarchy()) << "standing at them shows the popup";
    Popup().PrimaryButton()->ForceClick();
    PassPumpingTime(30);
    Frames(2);
    EXPECT_TRUE(Active("PumpingHose"));
    EXPECT_FALSE(Active("IdleHose"));
    EXPECT_TRUE(Popup().SkipPumpingButton()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Popup().timerHolder.Get()->ActiveSelf());
    EXPECT_TRUE(Popup().progressHolder.Get()->ActiveSelf());
    EXPECT_FALSE(Popup().PrimaryButton()->gameObject()->ActiveSelf());
    EXPECT_NEAR(LiquidHeight("RightCistern"), 1.0F, 0.05F) << "half way, the source half empty";
    EXPECT_NEAR(LiquidHeight("LeftCistern"), 1.0F, 0.05F) << "and the other half full";
    EXPECT_TRUE(CurrentIs(kCisternPumpObjective)) << "a running pump completes nothing";

    PassPumpingTime(30);
    Frames(2);
    ASSERT_TRUE(Popup().PrimaryButton()->gameObject()->ActiveSelf());
    EXPECT_EQ(Popup().PrimaryButton()->GetText(), "Claim");
    EXPECT_FALSE(Popup().SkipPumpingButton()->gameObject()->ActiveSelf());
    Popup().PrimaryButton()->ForceClick();
    ASSERT_TRUE(CurrentIs(kCisternZombiesObjective));
    EXPECT_FLOAT_EQ(LiquidHeight("LeftCistern"), 1.9F);
    EXPECT_FLOAT_EQ(LiquidHeight("RightCistern"), 0.1F);
    EXPECT_FALSE(Active("PumpSpot")) << "a claimed pumping is not offered again";
}

// A pumping left running goes on while the player is away: the next load shows it pumping.
TEST_F(CampFuelCisterns, APumpingLeftRunningGoesOnAfterALoad) {
    ASSERT_NO_FATAL_FAILURE(Boot(camp_story_end::StoryToTheCisterns()));
    ASSERT_TRUE(CurrentIs(kCisternPumpObjective));
    Stand(Pump().transform()->Position());
    Frames(10);
    Popup().PrimaryButton()->ForceClick();
    PassPumpingTime(15);
    Frames(2);

    ASSERT_NO_FATAL_FAILURE(Reboot());
    ASSERT_TRUE(CurrentIs(kCisternPumpObjective));
    Frames(10);
    EXPECT_TRUE(Active("PumpingHose"));
    EXPECT_FALSE(Active("IdleHose"));
    EXPECT_LT(LiquidHeight("RightCistern"), 1.9F);
}

// After the claim the pump's noise draws a zombie from each of three spots; the step counts them
// killed and, with all three dead, the story moves on to the zones' levels.
TEST_F(CampFuelCisterns, TheZombiesThePumpDrewAreKilledBeforeTheZonesLevels) {
    std::vector<std::string> pumped = camp_story_end::StoryToTheCisterns();
    pumped.push_back(kCisternPumpObjective);
    ASSERT_NO_FATAL_FAILURE(Boot(pumped));
    ASSERT_TRUE(CurrentIs(kCisternZombiesObjective));
    EXPECT_EQ(CurrentStep()->Name(), "Kill the zombies the pump drew");
    EXPECT_EQ(CurrentStep()->GetPointsRequirement(), 3);
    ASSERT_TRUE(session->RunUntil([&] { return Alive().size() == 3; }, 120, kFrame))
        << Alive().size() << " zombies came";

    std::vector<ActorEnemy*> alive = Alive();
    alive.front()->Health()->TakeDamage(DamageArgs(1000000, nullptr, alive.front()->Health()));
    EXPECT_TRUE(
        session->RunUntil([&] { return CurrentStep()->PointsCollected() == 1; }, 60, kFrame));
    EXPECT_TRUE(CurrentIs(kCisternZombiesObjective)) << "one of three is not all";
    for (ActorEnemy* zombie : Alive()) {
        zombie->Health()->TakeDamage(DamageArgs(1000000, nullptr, zombie->Health()));
    }
    EXPECT_TRUE(CurrentIs(camp_story_end::kCurrentZoneObjective));
}

}  // namespace
}  // namespace game::camp_fuel_cisterns
