#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/contracts/hub/INpcService.h"
#include "foundation/frame/IUpdateService.h"
#include "foundation/scenes/Scene.h"
#include "hub/npcs/ScavengerBeforeRescueHandler.h"
#include "hub/npcs/ScavengerNpc.h"
#include "hub/npcs/ScavengersHugSequence.h"
#include "hub/scavengers/ScavengersBikeSequence.h"
#include "hub/scavengers/ui/StartScavengeWidget.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "persistence/records/ScavengersSaveData.h"
#include "support/WorldFrames.h"
#include "tests/hub/scavengers/ScavengersScreenFixture.h"

namespace scavengers_test {
namespace {

// Answers true for a single guid, the one the fixture gives to its NpcConfig, and then only while
// the public flag is set. Tests change that flag to switch between the states before and after the
// rescue.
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

// Collects the updatables without owning them and ticks them when a test asks, so that time passed
// on the rig and the reaction to it can be checked separately.
class Ticks : public IUpdateService {
public:
    void Add(IUpdatable* updatable) override { ticked.push_back(updatable); }
    void Remove(IUpdatable* updatable) override { std::erase(ticked, updatable); }
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    void Tick() {
        // Loops over a copy because an updatable may add or remove itself while it is ticked,
        // which would invalidate iterators into the list. One that is removed during the round is
        // therefore still ticked if its turn has not come yet.
        for (IUpdatable* updatable : std::vector<IUpdatable*>(ticked)) {
            updatable->Tick();
        }
    }
    std::vector<IUpdatable*> ticked;
};

// Records the camera pans asked for; nothing else is used by the camp's scavengers.
class Pans : public ICinematicsService {
public:
    bool Play(Cinematic*, std::function<void()>, bool) override { return false; }
    bool IsCameraPanning() const override { return false; }
    bool IgnoreCameraOffsetArea() const override { return false; }
    void PlayObjectiveCameraPan(ICameraBehaviour*, Objective&,
                                const CameraFollowTargetConfig&) override {}
    // Of the pan calls this one alone is recorded. The overload that takes a position drops its
    // target and its callback, so a pan requested that way would leave the list empty.
    void PlayCameraPan(ICameraBehaviour*, engine::Transform& target,
                       const CameraFollowTargetConfig&) override {
        panned.push_back(&target);
    }
    void PlayCameraPan(ICameraBehaviour*, const engine::Vector3&, const CameraFollowTargetConfig&,
                       std::function<void()>, bool) override {}
    void ShowCurrentObjective(const CameraFollowTargetConfig&) override {}
    void PlayCameraFollowSequence(const std::vector<CameraFollowSequenceElement>&) override {}
    bool IsShowingCinematic() const override { return false; }
    engine::Event<Cinematic&>& OnCinematicStart() override { return started_; }
    engine::Event<Cinematic&>& OnCinematicEnd() override { return ended_; }
    engine::Event<>& OnCameraFocusObjectiveArrive() override { return arrived_; }
    engine::Event<engine::Transform&>& OnCameraFocusObjectiveStart() override {
        return focusStarted_;
    }
    engine::Event<>& OnCameraFocusObjectiveEnd() override { return focusEnded_; }
    std::vector<engine::Transform*> panned;

private:
    engine::Event<Cinematic&> started_;
    engine::Event<Cinematic&> ended_;
    engine::Event<> arrived_;
    engine::Event<engine::Transform&> focusStarted_;
    engine::Event<> focusEnded_;
};

// The pair and their bike in the camp, beside the scavengers dialog; arrivals are reported as
// the path agents report them.
class ScavengersBike : public ScavengersScreen {
protected:
    // The dialog's container is extended by a sub-container, which is built before any scavenger
    // object is injected from it.
    ScavengersBike() {
        bikeContainer->Bind<INpcService>().To<SavedNpcs>().FromInstance(npcs);
        bikeContainer->Bind<IUpdateService>().To<Ticks>().FromInstance(ticks);
        bikeContainer->Bind<ICinematicsService>().To<Pans>().FromInstance(pans);
        bikeContainer->Build();
        scene.AddRect("Scene").gameObject()->AddComponent<Scene>()->Init();
        // Has to equal the guid SavedNpcs answers for; with another id the pair would count as not
        // rescued in every test.
        config.Id = "scavenger";
        // Starting a run from the widget costs gas, so the stock holds twice the requirement.
        rig.stock.Hold("Gas", rig.calculator.CalculateGasRequirement() * 2);
    }
    // The sequences reach the services below: they go first.
    ~ScavengersBike() override {
        rig.scenes.started.Raise();
        // Done in the destructor body, because npcs, ticks, pans and config are destroyed right
        // after it, while the objects in the scene still point to them.
        test_support::DestroyAllObjects(scene.GetWorld());
    }
    // Called under the dormant guard of MakeSequence, so the targets and the model are in place
    // before the scavenger wakes. The seat and the bike target are separate objects for each
    // scavenger.
    ScavengerNpc& MakeScavenger(const std::string& name) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        auto* npc = object->AddComponent<ScavengerNpc>();
        npc->sitTarget = scene.GetWorld().CreateGameObject(name + "Seat")->transform();
        npc->bikeTarget = scene.GetWorld().CreateGameObject(name + "Bike")->transform();
        npc->model = scene.GetWorld().CreateGameObject(name + "Model");
        bikeContainer->Instantiator().InjectGameObject(*object);
        return *npc;
    }
    // The pair and the hug are made before the bike sequence, which takes pointers to them.
    // Calling it again replaces the fixture's pointers but leaves the earlier objects in the
    // world, so tests that loop also clear the tick list; otherwise the old sequences would be
    // ticked along with the new one.
    void MakeSequence(bool withHug = false) {
        auto dormant = scene.GetWorld().Dormant();
        boy = &MakeScavenger("Boy");
        girl = &MakeScavenger("Girl");
        if (withHug) {
            MakeHug();
        }
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Bike");
        bike = object->AddComponent<ScavengersBikeSequence>();
        bike->scavengerBoy = boy;
        bike->scavengerGirl = girl;
        bike->bikeModel = scene.GetWorld().CreateGameObject("BikeModel");
        bike->bikeBoyModel = scene.GetWorld().CreateGameObject("BikeBoy");
        bike->bikeGirlModel = scene.GetWorld().CreateGameObject("BikeGirl");
        bike->npcConfig = Config();
        // Null unless the hug was asked for, so most tests run the bike sequence without one.
        bike->hugSequence = hug;
        bikeContainer->Instantiator().InjectGameObject(*object);
    }
    // Wraps the fixture's own config in a shared pointer whose deleter does nothing, since the
    // config is a member and must not be deleted with the last reference. The result is valid only
    // as long as the fixture.
    engine::AssetRef<NpcConfig> Config() {
        return engine::AssetRef<NpcConfig>("scavenger",
                                           std::shared_ptr<NpcConfig>(&config, [](NpcConfig*) {}));
    }
    void MakeHug() {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Hug");
        hug = object->AddComponent<ScavengersHugSequence>();
        hug->npcConfig = Config();
        hug->config = engine::AssetRef<CameraFollowTargetConfig>(
            "pan", std::make_shared<CameraFollowTargetConfig>());
        hug->boyAnimationPlayer =
            scene.GetWorld().CreateGameObject("HugBoy")->AddComponent<engine::AnimationPlayer>();
        hug->girlAnimationPlayer =
            scene.GetWorld().CreateGameObject("HugGirl")->AddComponent<engine::AnimationPlayer>();
        bikeContainer->Instantiator().InjectGameObject(*object);
    }
    // Needs MakeSequence first, as boy and girl are null until then.
    void BothArrive() {
        boy->DestinationReached.Raise();
        girl->DestinationReached.Raise();
    }
    // Starts the run through the dialog's own widget, as a player would, because the bike sequence
    // reacts to the closing of the dialog and then looks for a run.
    void StartRunAndClose() {
        Open();
        loot->startScavengeWidget->StartScavenge();
        Close();
    }

    std::unique_ptr<engine::DiContainer> bikeContainer = container.CreateSubContainer();
    SavedNpcs npcs;
    Ticks ticks;
    Pans pans;
    NpcConfig config;
    ScavengersHugSequence* hug = nullptr;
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
    // The sequence covers the walk to the bike and ends with the second arrival, not with the end
    // of the run.
    EXPECT_FALSE(bike->SequenceInProgress());

    // A second closing while they are away starts nothing.
    Open();
    Close();
    EXPECT_EQ(bike->ScavengersInBike(), 2);
}

// In the first case 7 seconds are left at the first tick and both stay away; one more second
// leaves 6 and the next tick brings them back. In the second case the scene is built with 3
// seconds left, already inside that limit, so the first tick returns them.
TEST_F(ScavengersBike, TheyReturnSixSecondsBeforeTheEndAndAtOnceWhenTheHubLoadsLate) {
    struct Case {
        bool loadDuringRun;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        if (c.loadDuringRun) {
            // The run has to exist before MakeSequence, so that the bike sequence finds it in
            // progress when it wakes.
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
        // Moves the clock past the end of the run, so it can be finished and the next case can
        // start its own; a start during a run is refused.
        rig.Pass(100);
        rig.loot.FinishScavenge();
        ticks.ticked.clear();
    }
}

TEST_F(ScavengersBike, BeforeTheRescueTheBoyIsHiddenAndNobodySits) {
    // Set before the objects are made, since the checks follow at once without a tick or a frame.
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

TEST_F(ScavengersBike, TheHugPlaysOncePerSaveAndOnlyAfterTheRescue) {
    struct Case {
        bool rescued;
        bool shownBefore;
        bool plays;
    };
    // The hug needs a rescued pair and a record that does not show it yet. After each case the
    // record equals the rescue flag: it is set by the first, was already set in the second, and
    // stays clear in the third, so the hug can still play after a later rescue.
    for (const Case c :
         {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        npcs.saved = c.rescued;
        rig.Record()->scavengersMeetCinematicShowed = c.shownBefore;
        pans.panned.clear();
        MakeSequence(true);
        // Makes labels such as 10 for a rescued pair whose hug was not shown before.
        const std::string label = std::to_string(c.rescued) + std::to_string(c.shownBefore);
        // Checked before any frame runs: the hug is active and the record already marked when the
        // scene starts, not when the animation ends.
        EXPECT_EQ(hug->gameObject()->ActiveSelf(), c.plays) << label;
        EXPECT_EQ(rig.Record()->scavengersMeetCinematicShowed, c.rescued) << label;
        // 30 frames of 0.1 seconds make 3 seconds, enough for the pan to be asked for and for both
        // animated figures to be hidden again.
        Frames(30, 0.1F);
        EXPECT_EQ(pans.panned.size(), c.plays ? 1U : 0U) << label;
        if (c.plays) {
            EXPECT_EQ(pans.panned.front(), hug->transform());
            EXPECT_FALSE(hug->boyAnimationPlayer->gameObject()->ActiveSelf());
            EXPECT_FALSE(hug->girlAnimationPlayer->gameObject()->ActiveSelf());
        }
        ticks.ticked.clear();
    }
}

TEST_F(ScavengersBike, TheEndOfTheHugSeatsThePairAgain) {
    rig.Record()->scavengersMeetCinematicShowed = false;
    MakeSequence(true);
    // Moves both targets away from the seats first; otherwise the pair could be sitting already
    // and the check would prove nothing about the event.
    boy->SetBikeTarget();
    girl->SetBikeTarget();
    hug->OnHugSequenceOver.Raise();
    EXPECT_EQ(boy->TargetState(), ScavengerState::Sitting);
    EXPECT_EQ(girl->TargetState(), ScavengerState::Sitting);
}

TEST_F(ScavengersBike, TheGirlCriesOnHerChairUntilHerFriendIsRescuedThenSitsAtTheTent) {
    for (const bool rescued : {false, true}) {
        npcs.saved = rescued;
        engine::GameObject* object = scene.GetWorld().CreateGameObject("GirlStage");
        auto* stage = object->AddComponent<ScavengerBeforeRescueHandler>();
        stage->npcConfig = Config();
        stage->girlScavenger = scene.GetWorld().CreateGameObject("Girl")->transform();
        stage->scavengerGirlChairTarget = scene.GetWorld().CreateGameObject("Chair")->transform();
        // Chair and tent get different positions, so a girl at the wrong one is noticed. They are
        // set before the injection because the position is checked right after it.
        stage->scavengerGirlChairTarget->SetPosition({1, 0, 0});
        stage->scavengerGirlTentTarget = scene.GetWorld().CreateGameObject("Tent")->transform();
        stage->scavengerGirlTentTarget->SetPosition({0, 0, 5});
        bikeContainer->Instantiator().InjectGameObject(*object);
        const engine::Transform* place =
            rescued ? stage->scavengerGirlTentTarget.Get() : stage->scavengerGirlChairTarget.Get();
        EXPECT_EQ(stage->girlScavenger->Position(), place->Position()) << rescued;
    }
}

}  // namespace
}  // namespace scavengers_test
