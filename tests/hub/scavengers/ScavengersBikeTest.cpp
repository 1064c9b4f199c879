#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/contracts/hub/INpcService.h"
#include "foundation/frame/IUpdateService.h"
#include "foundation/scenes/Scene.h"
#include "hub/npcs/ScavengerNpc.h"
#include "hub/scavengers/ScavengersBikeSequence.h"
#include "hub/scavengers/ui/StartScavengeWidget.h"
#include "support/WorldFrames.h"
#include "tests/hub/scavengers/ScavengersScreenFixture.h"

namespace scavengers_test {
namespace {

class SavedNpcs : public INpcService {
public:
    engine::Event<const std::string&>& OnNpcSave() override { return saved_; }
    void RefreshEncounters() override {}
    engine::Event<>& OnEncounterRefresh() override { return refreshed_; }
    const std::vector<INpcEncounter*>& NpcEncounters() override { return none_; }
    bool IsNpcSaved(const std::string& guid) override { return guid == "scavenger" && saved; }
    bool saved = true;

private:
    engine::Event<const std::string&> saved_;
    engine::Event<> refreshed_;
    std::vector<INpcEncounter*> none_;
};

class Ticks : public IUpdateService {
public:
    void Add(IUpdatable* updatable) override { ticked.push_back(updatable); }
    void Remove(IUpdatable* updatable) override { std::erase(ticked, updatable); }
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    void Tick() {
        for (IUpdatable* updatable : std::vector<IUpdatable*>(ticked)) {
            updatable->Tick();
        }
    }
    std::vector<IUpdatable*> ticked;
};

// The pair and their bike in the camp, beside the scavengers dialog; arrivals are reported as
// the path agents report them.
class ScavengersBike : public ScavengersScreen {
protected:
    ScavengersBike() {
        bikeContainer->Bind<INpcService>().To<SavedNpcs>().FromInstance(npcs);
        bikeContainer->Bind<IUpdateService>().To<Ticks>().FromInstance(ticks);
        bikeContainer->Build();
        scene.AddRect("Scene").gameObject()->AddComponent<Scene>()->Init();
        config.Id = "scavenger";
        rig.stock.Hold("Gas", rig.calculator.CalculateGasRequirement() * 2);
    }
    // The sequences reach the services below: they go first.
    ~ScavengersBike() override {
        rig.scenes.started.Raise();
        test_support::DestroyAllObjects(scene.GetWorld());
    }
    ScavengerNpc& MakeScavenger(const std::string& name) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        auto* npc = object->AddComponent<ScavengerNpc>();
        npc->sitTarget = scene.GetWorld().CreateGameObject(name + "Seat")->transform();
        npc->bikeTarget = scene.GetWorld().CreateGameObject(name + "Bike")->transform();
        npc->model = scene.GetWorld().CreateGameObject(name + "Model");
        bikeContainer->Instantiator().InjectGameObject(*object);
        return *npc;
    }
    void MakeSequence() {
        auto dormant = scene.GetWorld().Dormant();
        boy = &MakeScavenger("Boy");
        girl = &MakeScavenger("Girl");
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Bike");
        bike = object->AddComponent<ScavengersBikeSequence>();
        bike->scavengerBoy = boy;
        bike->scavengerGirl = girl;
        bike->bikeModel = scene.GetWorld().CreateGameObject("BikeModel");
        bike->bikeBoyModel = scene.GetWorld().CreateGameObject("BikeBoy");
        bike->bikeGirlModel = scene.GetWorld().CreateGameObject("BikeGirl");
        bike->npcConfig = engine::AssetRef<NpcConfig>(
            "scavenger", std::shared_ptr<NpcConfig>(&config, [](NpcConfig*) {}));
        bikeContainer->Instantiator().InjectGameObject(*object);
    }
    void BothArrive() {
        boy->DestinationReached.Raise();
        girl->DestinationReached.Raise();
    }
    void StartRunAndClose() {
        Open();
        loot->startScavengeWidget->StartScavenge();
        Close();
    }

    std::unique_ptr<engine::DiContainer> bikeContainer = container.CreateSubContainer();
    SavedNpcs npcs;
    Ticks ticks;
    NpcConfig config;
    ScavengerNpc* boy = nullptr;
    ScavengerNpc* girl = nullptr;
    ScavengersBikeSequence* bike = nullptr;
};

TEST_F(ScavengersBike, ClosingTheDialogWithARunWalksThePairToTheBikeAndRidesOut) {
    MakeSequence();
    StartRunAndClose();
    EXPECT_EQ(boy->TargetState(), ScavengerState::Bike);
    EXPECT_EQ(girl->TargetState(), ScavengerState::Bike);
    BothArrive();
    EXPECT_EQ(bike->ScavengersInBike(), 2);
    EXPECT_FALSE(bike->SequenceInProgress());

    // A second closing while they are away starts nothing.
    Open();
    Close();
    EXPECT_EQ(bike->ScavengersInBike(), 2);
}

TEST_F(ScavengersBike, TheyReturnSixSecondsBeforeTheEndAndAtOnceWhenTheHubLoadsLate) {
    struct Case {
        bool loadDuringRun;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        if (c.loadDuringRun) {
            rig.loot.StartScavenge("");
            rig.Pass(rig.loot.GetCurrentScavengeDurationInSeconds() - 3);
            MakeSequence();
            EXPECT_EQ(bike->ScavengersInBike(), 2) << "a hub loaded during the run starts away";
        } else {
            MakeSequence();
            StartRunAndClose();
            BothArrive();
            rig.Pass(rig.loot.GetCurrentScavengeDurationInSeconds() - 7);
            ticks.Tick();
            EXPECT_EQ(bike->ScavengersInBike(), 2) << "seven seconds before the end";
            rig.Pass(1);
        }
        ticks.Tick();
        EXPECT_EQ(bike->ScavengersInBike(), 0) << c.loadDuringRun;
        EXPECT_EQ(boy->TargetState(), ScavengerState::Sitting) << c.loadDuringRun;
        EXPECT_EQ(girl->TargetState(), ScavengerState::Sitting) << c.loadDuringRun;
        rig.Pass(100);
        rig.loot.FinishScavenge();
        ticks.ticked.clear();
    }
}

TEST_F(ScavengersBike, BeforeTheRescueTheBoyIsHiddenAndNobodySits) {
    npcs.saved = false;
    MakeSequence();
    EXPECT_FALSE(boy->gameObject()->ActiveSelf());
    EXPECT_NE(girl->TargetState(), ScavengerState::Sitting);
}

TEST_F(ScavengersBike, ClosingTheDialogWithoutARunDoesNothing) {
    MakeSequence();
    Open();
    Close();
    EXPECT_EQ(boy->TargetState(), ScavengerState::Sitting);
    EXPECT_FALSE(bike->SequenceInProgress());
}

}  // namespace
}  // namespace scavengers_test
