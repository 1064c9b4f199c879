/*
 * Plays out what the behaviours attached to a building do when the player leaves it, when it is
 * repaired, or when the save already holds its claim. A test either drives a building through
 * Repair or calls ClaimedEarlier before making it, and several tests compare both routes. Time is
 * moved with Frame and Seconds, so a delay or a clip is checked shortly before and shortly after
 * it should end. Journals, offers and saves belong to the fixture and outlive a single building,
 * so loops and later phases reset what they are about to check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "foundation/utils/Constants.h"
#include "hub/buildings/BridgeActionOnAssemble.h"
#include "hub/buildings/BuildingVisibilityByObjective.h"
#include "hub/buildings/MerchantDoorBehaviour.h"
#include "hub/buildings/MoveNpcOnAssemble.h"
#include "hub/buildings/OfferAtBrokenBuilding.h"
#include "hub/buildings/RepairableResourceConverterAnimation.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcHubAnimations.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "tests/hub/buildings/BuildingFixture.h"

namespace buildings_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kBuilding = "7d3b8c2e-51a4-4f0e-9b6d-2c8e4a1f0b93";

// GoogleTest builds a fresh fixture for each test, so state can carry over between the cases of
// one loop but not from one test to the next.
class BuildingReactions : public BuildingScene {
protected:
    // Counts in steps of a sixtieth of a second and rounds up to whole frames: 0.2 s is about 12
    // frames and 1.4 s about 84, where the float sum may shift the count by one. The expectations
    // therefore stay about 0.1 s clear of the moment they test.
    void Seconds(float seconds) {
        for (float t = 0.0F; t < seconds; t += 1.0F / 60.0F) {
            Frame();
        }
    }
    // The id is stored before UpdateObjective runs, so anything that update triggers already finds
    // the objective in the save.
    void Complete(const std::string& objective) {
        saves.GetCurrentMapData().completedObjectives.push_back(objective);
        objectives.UpdateObjective();
    }
    // The building's record claimed before the scene starts.
    void ClaimedEarlier(const std::string& id) {
        // Has to run before the building with the same id is made. actionData gets a value first
        // because the completed flag is written through it.
        RepairableBuildingData record;
        record.buildingId = id;
        record.actionData = ActionData{};
        record.actionData->isCompleted = true;
        saves.Buildings().push_back(record);
    }
    // Takes a building that asks for one Wood through the whole claim in a single call.
    // FinishAction is called directly, so no repair time has to pass; a building with another
    // price would need other resources held and placed.
    void Repair(RepairableBuildingBehaviour& building) {
        inventory.Hold("Wood", 1);
        building.PlaceResources("Wood", nullptr, {});
        building.StartAction();
        building.FinishAction();
    }
    // The name is what Playing reports later, and the length decides how long a test must wait
    // before the follow-up clip is due.
    static engine::ClipTransition Clip(const std::string& name, float length) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        engine::ClipTransition transition;
        transition.clip = engine::AssetRef<engine::AnimationClip>(name, std::move(clip));
        return transition;
    }
    // A player with no current clip is a valid case here, so a test can also ask about a building
    // that has not animated yet.
    static std::string Playing(const engine::AnimationPlayer& player) {
        const engine::AnimationClip* clip = player.CurrentClip();
        return clip != nullptr ? clip->name : "";
    }
};

TEST_F(BuildingReactions, LeavingABrokenBuildingOffersItsLimitedOfferOnceItsObjectiveIsDone) {
    struct Case {
        std::string name;
        bool bunker;
        bool objectiveDone;
        std::string started;
        bool assembled;
        std::vector<std::string> shown;
    };
    // The first two rows differ in building type and so in objective and offer. Each of the other
    // three rows changes one condition of the train row, and that change alone must keep the offer
    // away.
    const std::vector<Case> cases{
        {"train, gates objective done", false, true, "", false, {"Train"}},
        {"bunker, generator inspected", true, true, "", false, {"Electrify"}},
        {"objective not done", false, false, "", false, {}},
        {"offer already started", false, true, "Train", false, {}},
        {"assembled", false, true, "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one save and one offer recorder. An objective left over from the row
        // before would make "objective not done" show an offer.
        saves.GetCurrentMapData().completedObjectives.clear();
        offersShown.shown.clear();
        offersShown.started = c.started;
        if (c.objectiveDone) {
            Complete(std::string(c.bunker ? BunkerGeneratorBehaviour::INSPECT_GENERATOR_GUID
                                          : TrainRepairableBehaviour::TRAIN_GATES_OBJECTIVE_GUID));
        }
        // The two building types are siblings, and the conditional operator finds no common type
        // for them by itself. Casting one branch to the base lets the other convert to it, and the
        // result still refers to the real building.
        RepairableBuildingBehaviour& building =
            c.bunker
                ? static_cast<RepairableBuildingBehaviour&>(MakeBuilding<BunkerGeneratorBehaviour>(
                      c.name, {Pack("Wood", 1)}, RepairableBuildingType::Bunker))
                : MakeBuilding<TrainRepairableBehaviour>(c.name, {Pack("Wood", 1)});
        if (c.assembled) {
            Repair(building);
        }
        // The wait is started by leaving, so the player has to enter first. The checks fall at
        // about 1.4 s and 1.6 s, on either side of the 1.5 s delay.
        Enter(*building.proximityTrigger);
        Leave(*building.proximityTrigger);
        Seconds(1.4F);
        EXPECT_THAT(offersShown.shown, IsEmpty()) << "not before 1.5 s";
        Seconds(0.2F);
        EXPECT_EQ(offersShown.shown, c.shown);
        // The building is removed and one more frame run, so that the next case does not share the
        // scene with this one.
        building.gameObject()->Destroy();
        Frame();
    }
}

// The first exit is at 0 s and the second at 1 s. At 2.4 s the first wait would be long over, yet
// nothing may show; at 2.6 s the second wait has passed its 1.5 s. The last 3 s would reveal a
// duplicate from the first exit.
TEST_F(BuildingReactions, TwoExitsWithinTheDelayShowTheOfferOnceAfterTheSecond) {
    Complete(std::string(TrainRepairableBehaviour::TRAIN_GATES_OBJECTIVE_GUID));
    auto& train = MakeBuilding<TrainRepairableBehaviour>(kBuilding, {Pack("Wood", 1)});
    Enter(*train.proximityTrigger);
    Leave(*train.proximityTrigger);
    Seconds(1.0F);
    Enter(*train.proximityTrigger);
    Leave(*train.proximityTrigger);
    Seconds(1.4F);
    EXPECT_THAT(offersShown.shown, IsEmpty()) << "the second exit restarted the wait";
    Seconds(0.2F);
    EXPECT_THAT(offersShown.shown, ElementsAre("Train"));
    Seconds(3.0F);
    EXPECT_THAT(offersShown.shown, ElementsAre("Train"));
}

TEST_F(BuildingReactions, TheMerchantsDoorGoesWithTheAssemblyOrAtOnceWhenAssembledEarlier) {
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "assembled earlier" : "assembled now");
        const std::string id = earlier ? "merchant earlier" : "merchant now";
        if (earlier) {
            ClaimedEarlier(id);
        }
        // Cleared before the building is made, not after: in the earlier pass the rescan happens
        // while it is being made, and a later clear would wipe out the entry that the test
        // expects.
        rescans.journal.clear();
        MerchantDoorBehaviour* door = nullptr;
        auto& merchant =
            MakeBuilding(id, {Pack("Wood", 1)}, RepairableBuildingType::MerchantTable,
                         [&](RepairableBuildingBehaviour& building) {
                             // The door is captured by reference, so the pointer set in this
                             // callback is what the test inspects after MakeBuilding returns.
                             door = building.gameObject()->AddComponent<MerchantDoorBehaviour>();
                             door->repairableBuildingToObserve = &building;
                             door->boxColliderToDisable =
                                 building.gameObject()->AddComponent<engine::BoxCollider>();
                         });
        if (!earlier) {
            EXPECT_TRUE(door->boxColliderToDisable->Enabled()) << "blocking while broken";
            EXPECT_THAT(rescans.journal, IsEmpty());
            Repair(merchant);
        }
        // Both passes meet here with the same result: the collider is off and the grid was
        // rescanned exactly once. A second "global" entry would fail the match.
        EXPECT_FALSE(door->boxColliderToDisable->Enabled());
        EXPECT_THAT(rescans.journal, ElementsAre("global"));
    }
}

TEST_F(BuildingReactions, TheBridgeRecordsItsClaimAndIdlesAfterItsFixedClip) {
    const auto claimed = [&] {
        return saves.LoadData<ExpeditionsSaveData>()->expeditionsBridgeClaimed;
    };
    // Looks at the written document instead of the loaded data, so a flag that was set in memory
    // but not saved is caught. A missing or unreadable document counts as not claimed.
    const auto storedClaimed = [&] {
        const auto document = saves.documents.find(ExpeditionsSaveData::Type().Key());
        ExpeditionsSaveData stored;
        return document != saves.documents.end() &&
               ExpeditionsSaveData::Type().Read(document->second, stored).Ok() &&
               stored.expeditionsBridgeClaimed;
    };
    BridgeActionOnAssemble* bridge = nullptr;
    // Returns the setup callback for one bridge. clips is copied because it is a parameter that is
    // gone by the time the callback runs, while bridge stays a reference and points to the bridge
    // made last.
    const auto withBridge = [&](bool clips) {
        return [&, clips](RepairableBuildingBehaviour& building) {
            bridge = building.gameObject()->AddComponent<BridgeActionOnAssemble>();
            bridge->repairableBuilding = &building;
            if (clips) {
                bridge->animationPlayer =
                    building.gameObject()->AddComponent<engine::AnimationPlayer>();
                bridge->fixedAnimation = Clip("Fixed", 0.5F);
                bridge->idleAnimation = Clip("Idle", 1.0F);
            }
        };
    };

    auto& bridgeNow = MakeBuilding("bridge now", {Pack("Wood", 1)},
                                   RepairableBuildingType::CampHubBridge, withBridge(true));
    EXPECT_FALSE(claimed());
    EXPECT_EQ(Playing(*bridge->animationPlayer), "") << "a broken bridge stands still";
    Repair(bridgeNow);
    EXPECT_TRUE(claimed());
    EXPECT_TRUE(storedClaimed());
    EXPECT_EQ(Playing(*bridge->animationPlayer), "Fixed");
    // The fixed clip lasts 0.5 s, so after 0.6 s the bridge must have moved on to its idle clip.
    Seconds(0.6F);
    EXPECT_EQ(Playing(*bridge->animationPlayer), "Idle");

    // Drops the flag left by the first bridge. Without this the next expectations would pass even
    // if the second bridge recorded nothing.
    saves.DeleteData<ExpeditionsSaveData>();
    ClaimedEarlier("bridge earlier");
    MakeBuilding("bridge earlier", {Pack("Wood", 1)}, RepairableBuildingType::CampHubBridge,
                 withBridge(true));
    EXPECT_TRUE(claimed()) << "set again at the scene start";
    EXPECT_TRUE(storedClaimed());
    EXPECT_EQ(Playing(*bridge->animationPlayer), "Idle") << "only the idle clip";

    saves.DeleteData<ExpeditionsSaveData>();
    auto& bare = MakeBuilding("bridge bare", {Pack("Wood", 1)},
                              RepairableBuildingType::CampHubBridge, withBridge(false));
    // This bridge has neither player nor clips, so recording the claim must not depend on an
    // animation having run.
    Repair(bare);
    Seconds(0.6F);
    EXPECT_TRUE(claimed()) << "without a player or clips it is still claimed";
    EXPECT_TRUE(storedClaimed());
}

TEST_F(BuildingReactions, AConverterMachineWorksOnceAssembled) {
    RepairableResourceConverterAnimation* looks = nullptr;
    engine::GameObject* pipes = nullptr;
    // Used for both machines. Each run points looks and pipes at the new building, so the
    // expectations after it concern that machine only.
    const auto withLooks = [&](RepairableBuildingBehaviour& building) {
        looks = building.gameObject()->AddComponent<RepairableResourceConverterAnimation>();
        looks->repairableBuilding = &building;
        looks->animationPlayer = building.gameObject()->AddComponent<engine::AnimationPlayer>();
        looks->brokenAnimation = Clip("Broken", 1.0F);
        looks->fixedAnimation = Clip("Fixed", 0.5F);
        looks->workingAnimation = Clip("Working", 1.0F);
        pipes = scene.GetWorld().CreateGameObject("Pipes", *building.transform());
        looks->activateWhenAssembled = {engine::Ref<engine::GameObject>(pipes)};
    };
    auto& machine =
        MakeBuilding("machine", {Pack("Wood", 1)}, RepairableBuildingType::OilExtractor, withLooks);
    // While broken, the machine loops through none of its other clips and the listed pipes are
    // switched off; the repair turns them on at once, before the fixed clip has ended.
    EXPECT_EQ(Playing(*looks->animationPlayer), "Broken");
    EXPECT_FALSE(pipes->ActiveSelf());
    Repair(machine);
    EXPECT_TRUE(pipes->ActiveSelf());
    EXPECT_EQ(Playing(*looks->animationPlayer), "Fixed");
    Seconds(0.6F);
    EXPECT_EQ(Playing(*looks->animationPlayer), "Working");

    ClaimedEarlier("machine earlier");
    MakeBuilding("machine earlier", {Pack("Wood", 1)}, RepairableBuildingType::OilExtractor,
                 withLooks);
    // A machine claimed earlier goes straight to the working clip: no frame has run since it was
    // made, so there was no time for the 0.5 s fixed clip.
    EXPECT_EQ(Playing(*looks->animationPlayer), "Working");
    EXPECT_TRUE(pipes->ActiveSelf());
}

TEST_F(BuildingReactions, ABuildingJoinsTheSeeThroughLayerOnceItsObjectiveIsDone) {
    constexpr const char* kRoof = "1b2c3d4e-5f60-4a7b-8c9d-0e1f2a3b4c5d";
    engine::GameObject* house = nullptr;
    {
        // The id is set and the object injected inside this scope, so both are in place when the
        // house wakes. The layer is also set beforehand, which makes the change to the default
        // layer visible.
        auto dormant = scene.GetWorld().Dormant();
        house = scene.GetWorld().CreateGameObject("House");
        house->SetLayer(Constants::HIDABLE_BUILDING_LAYER);
        house->AddComponent<BuildingVisibilityByObjective>()->id = kRoof;
        container.Instantiator().InjectGameObject(*house);
    }
    EXPECT_EQ(house->Layer(), Constants::DEFAULT_LAYER);
    Complete(kRoof);
    Frame();
    EXPECT_EQ(house->Layer(), Constants::HIDABLE_BUILDING_LAYER);
}

TEST_F(BuildingReactions, TheNpcWalksOnAfterItsDelayOnceTheBuildingIsAssembled) {
    struct Case {
        std::string name;
        float delay;
        bool earlier;
        bool refreshOnSceneStart;
        bool initialisedAfterFirstFrame;
        // The first count is checked right after the claim and again 0.9 s later, the second at
        // about 1.1 s. With a delay of one second the requests go from 0 to 1 between the last two
        // checks; with no delay the count is 1 throughout.
        int movedAtClaim;
        int movedAfterTheDelay;
    };
    const std::vector<Case> cases{
        {"no delay", 0.0F, false, false, false, 1, 1},
        {"one second", 1.0F, false, false, false, 0, 1},
        {"assembled earlier, refreshed", 0.0F, true, true, false, 1, 1},
        {"assembled earlier, refreshed, first frame before init", 0.0F, true, true, true, 1, 1},
        {"assembled earlier, not refreshed", 0.0F, true, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rescans.journal.clear();
        if (c.earlier) {
            ClaimedEarlier(c.name);
        }
        NpcHubAnimations* walker = nullptr;
        auto& building = PlaceBuilding(
            c.name, {Pack("Wood", 1)}, RepairableBuildingType::MerchantTable,
            [&](RepairableBuildingBehaviour& b) {
                // The walker sits on a child of the npc, so the mover, which is given only the
                // Npc, has to reach it through the hierarchy.
                engine::GameObject* npc = scene.GetWorld().CreateGameObject("Npc " + c.name);
                walker = scene.GetWorld()
                             .CreateGameObject("Figure", *npc->transform())
                             ->AddComponent<NpcHubAnimations>();
                auto* mover = b.gameObject()->AddComponent<MoveMechanicOnAssemble>();
                mover->npc = npc->AddComponent<Npc>();
                mover->delay = c.delay;
                mover->refreshOnSceneStart = c.refreshOnSceneStart;
            });
        // PlaceBuilding leaves Init to the test, which allows a frame to run first. The mover must
        // not take the building for assembled then, and must still catch up after Init.
        if (c.initialisedAfterFirstFrame) {
            Frame();
            EXPECT_EQ(walker->MoveRequests(), 0) << "not yet known as assembled";
        }
        building.Init(*chunk);
        if (c.earlier) {
            Frame();
        } else {
            Repair(building);
        }
        EXPECT_EQ(walker->MoveRequests(), c.movedAtClaim);
        Seconds(0.9F);
        EXPECT_EQ(walker->MoveRequests(), c.movedAtClaim);
        Seconds(0.2F);
        EXPECT_EQ(walker->MoveRequests(), c.movedAfterTheDelay);
        // One rescan per move request is expected, so the case that is not refreshed must leave
        // the journal empty.
        EXPECT_EQ(rescans.journal.size(), static_cast<std::size_t>(c.movedAfterTheDelay))
            << "the grid is scanned anew before each walk";
    }
}

}  // namespace
}  // namespace buildings_test
