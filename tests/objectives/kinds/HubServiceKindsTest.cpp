/*
 * Checks how the hub's objective kinds count points and complete when the services around them
 * change. The fixture binds recording or scripted fakes into the container, and a test then sets
 * fields or raises events on them and reads the objective back. Construct builds and injects the
 * scene objects, and Refresh then makes the next open objective current and starts it, so state
 * that a kind reads at injection or at its start has to be in place before that call. The progress
 * reports are recorded as text, which lets a test see the points and whether completion had
 * already been set when the report came.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "config/records/GarageConfig.h"
#include "config/records/NpcConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/SourceType.h"
#include "config/records/WeaponConfig.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/Trader.h"
#include "foundation/contracts/hub/IGarageDialogs.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/hub/IScavengeStarts.h"
#include "foundation/contracts/nests/IZombieNestsEntry.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/kinds/PumpCisternFuelObjective.h"
#include "objectives/kinds/RemoveResourceAfterObjectiveCompleted.h"
#include "objectives/kinds/RescueNpcInHubObjective.h"
#include "objectives/kinds/StartScavengeObjective.h"
#include "objectives/kinds/StartTradeObjective.h"
#include "objectives/kinds/ToolUpgradeObjective.h"
#include "objectives/kinds/TradeResourcesObjective.h"
#include "objectives/kinds/UniqueItemTruckUpgradeObjective.h"
#include "objectives/kinds/UpgradeTruckObjective.h"
#include "objectives/kinds/VisitExpeditionObjective.h"
#include "objectives/kinds/VisitZombieNestsObjective.h"
#include "objectives/kinds/WatchCinematicObjective.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GarageSaveData.h"
#include "support/FakeInventory.h"
#include "support/FakeRepairableBuilding.h"
#include "support/NoWorldObjects.h"
#include "support/NullZonesFacade.h"
#include "support/QuietItemsFactory.h"
#include "support/ReadyScene.h"
#include "support/WorldFrames.h"
#include "tests/objectives/GarageFakes.h"
#include "tests/objectives/ObjectiveSceneFixture.h"
#include "world/services/IWorldObjectsService.h"

namespace objectives_test {
namespace {

// An inventory that hands out one lasting Resource for each key, so what a test adds through
// GetResource is what a kind later reads under the same key.
class Stock : public test_support::FakeInventory {
public:
    Resource* GetResource(const std::string& key) override {
        auto& held = stock[key];
        // The first request for a key creates the resource with amount 0. The result is therefore
        // never null, and the map keeps the object alive, so the returned pointer stays valid for
        // as long as the fake does.
        if (!held) {
            held = std::make_shared<Resource>(key, 0);
        }
        return held.get();
    }
    std::map<std::string, std::shared_ptr<Resource>> stock;
};

// Only the trade start is watched by the kinds.
class Trades : public ITradeService {
public:
    engine::Event<const TradeData&>& OnTradeStateChanged() override { return changed; }
    engine::Event<const TradeOffer&>& OnTradeClaimed() override { return claimed; }
    // Raises the start event at once and asks no condition first, not even CanStartTrade. A test
    // can check the objective on the line after the call.
    void StartTrade(TradeData& trade) override { started.Raise(trade); }
    void ForceFinishTrade(TradeData&) override {}
    void SetTradeStartTime(TradeData&, const std::string&) override {}
    std::optional<std::vector<ResourcePack>> ClaimTrade(const TradeData&) override {
        return std::nullopt;
    }
    bool IsTradeCompleted(const TradeData&) override { return false; }
    bool IsTradeInProgress(const TradeData&) override { return false; }
    bool CanStartTrade(const TradeData&) override { return true; }
    std::optional<TradeData> TryGetTradeWithResourceReward(const std::string&) override {
        return std::nullopt;
    }
    bool TryGetTradesWithResourceReward(const std::string&, std::vector<TradeData>&) override {
        return false;
    }
    std::vector<TradeData> GetTrades(TradeType) override { return {}; }
    bool CompletedTradesExist(TradeType) override { return false; }
    engine::Event<const TradeData&>& OnTradeStarted() override { return started; }
    engine::Event<const TradeData&>& OnTradeCompleted() override { return completed; }
    engine::Event<const TradeData&> changed, started, completed;
    engine::Event<const TradeOffer&> claimed;
};

// Keeps past and present rescues apart: savedBefore answers questions about NPCs rescued earlier,
// while raising saved announces one rescued now. Raising the event does not add the id to
// savedBefore.
class Npcs : public INpcService {
public:
    engine::Event<const std::string&>& OnNpcSave() override { return saved; }
    void RefreshEncounters() override {}
    engine::Event<>& OnEncounterRefresh() override { return encounterRefresh; }
    const std::vector<INpcEncounter*>& NpcEncounters() override { return encounters; }
    bool IsNpcSaved(const std::string& id) override { return savedBefore.contains(id); }
    engine::Event<const std::string&> saved;
    engine::Event<> encounterRefresh;
    std::vector<INpcEncounter*> encounters;
    std::set<std::string> savedBefore;
};

// Levels played by (zone, level index); nothing is reached.
class PlayedLevels : public test_support::NullZonesFacade {
public:
    IMapsService& MapsService() override { throw std::logic_error("unused"); }
    ExpeditionLevelSaveData& GetZoneLevelSaveData(ExpeditionZoneName zone, int level) override {
        // Asking for a record that does not exist creates a default one. A test can write through
        // the returned reference either before or after a kind has read it, because a map's
        // references survive later insertions.
        return records[{zone, level}];
    }
    std::map<std::pair<ExpeditionZoneName, int>, ExpeditionLevelSaveData> records;
};

// A building that holds what was placed into it.
class PlacedInto final : public engine::Component, public test_support::FakeRepairableBuilding {
public:
    engine::Transform* BuildingTransform() const override { return transform(); }
};

// The world knows one trader, of Wood.
class Traders : public test_support::NoWorldObjects {
public:
    bool TryGetClosestTrader(const std::string& key, engine::Transform*& found) override {
        // The output pointer is written on a miss too, so no earlier value is left in it. Wood
        // also counts as a miss, returning false, until a test sets trader.
        found = key == "Wood" ? trader : nullptr;
        return found != nullptr;
    }
    engine::Transform* trader = nullptr;
};

class Scavengers : public IScavengeStarts {
public:
    engine::Event<>& OnScavengeStarted() override { return started; }
    // Opening the dialog is merely counted and raises no start event, so a tap on the objective
    // cannot complete it by way of this fake.
    void OpenScavengersDialog() override { ++dialogs; }
    engine::Event<> started;
    int dialogs = 0;
};

class Nests : public IZombieNestsEntry {
public:
    bool IsPlayedAtLeastOnce() override { return played; }
    // Counts the opening and leaves played as it is; a test that wants the nests visited sets that
    // flag itself.
    void OpenZombieNestsMap() override { ++maps; }
    bool played = false;
    int maps = 0;
};

// The fakes live in a base of their own because of construction order. The fixture lists this base
// before ObjectiveScene, so the fakes exist before the scene's constructor receives the bindings
// that refer to them, and they are destroyed after the scene. As ordinary members of the fixture
// they would be built too late and destroyed too early.
struct HubFakes {
    Stock inventory;
    Trades trades;
    Npcs npcs;
    Garage garage;
    Truck truck;
    GarageOpenings garageDialogs;
    PlayedLevels zones;
    Traders traders;
    test_support::QuietItemsFactory itemsFactory;
    UIManagerProvider uiProvider;
    Scavengers scavengers;
    Nests nests;
};

using test_support::ReadyScene;

class HubServiceKinds : protected HubFakes, public ObjectiveScene {
protected:
    HubServiceKinds()
        : ObjectiveScene([this](engine::DiContainer& c) {
              // Each binding names an instance owned by HubFakes, so a kind resolving the
              // interface gets the very object that the test changes and inspects.
              c.Bind<IInventory>().To<Stock>().FromInstance(inventory);
              c.Bind<ITradeService>().To<Trades>().FromInstance(trades);
              c.Bind<INpcService>().To<Npcs>().FromInstance(npcs);
              c.Bind<IGarageObjectivesService>().To<Garage>().FromInstance(garage);
              c.Bind<IGarageProgressService>().To<Truck>().FromInstance(truck);
              c.Bind<IGarageDialogs>().To<GarageOpenings>().FromInstance(garageDialogs);
              c.Bind<IZonesFacade>().To<PlayedLevels>().FromInstance(zones);
              c.Bind<IWorldObjectsService>().To<Traders>().FromInstance(traders);
              c.Bind<IItemsFactory>().To<test_support::QuietItemsFactory>().FromInstance(
                  itemsFactory);
              c.Bind<UIManagerProvider>().FromInstance(uiProvider);
              c.Bind<IScavengeStarts>().To<Scavengers>().FromInstance(scavengers);
              c.Bind<IZombieNestsEntry>().To<Nests>().FromInstance(nests);
          }) {
        // The configuration has to be loaded before Price is called below, since Price looks the
        // resources up in it by key.
        configs.service.Load();
        auto tool_ = std::make_shared<WeaponConfig>();
        // Four entries give the level indexes 0 to 3, and the entry at index n holds the price of
        // reaching level n. A tool at level 1 is thus quoted Wood 15 and Metal 5 from index 2, and
        // a tool at level 3 has no next entry.
        tool_->levels.resize(4);
        tool_->levels[2].upgradeResources = {Price("Wood", 15), Price("Metal", 5)};
        tool_->levels[3].upgradeResources = {Price("Wood", 20)};
        tool.config = tool_;
    }
    UpgradeResources Price(const std::string& key, int amount) {
        return {
            engine::AssetRef<ResourceBaseConfig>(key, configs.service.GetResourceBaseConfig(key)),
            amount};
    }
    // Call it inside Construct: Placing hands the object to the construction under way, which
    // injects it. The object's name, "Kind " followed by the id, matters as well, because the
    // tests of faulty content look for it in the log.
    template <typename Kind>
    Kind& AddKind(const std::string& id) {
        engine::GameObject* object = world.CreateGameObject("Kind " + id);
        Placing(*object);
        auto* kind = object->AddComponent<Kind>();
        kind->id = id;
        // Switched off because these tests look at points and completion, not at arrows leading to
        // a target.
        kind->showCompassArrows = false;
        return *kind;
    }
    // Each progress report as "id points", with " completed" when it came after the completion.
    void RecordReports() {
        // Recording begins with this call, so its place in a test decides what is caught. Called
        // before Refresh it also catches what the start of an objective reports; called after it,
        // it catches only later steps. A second call would replace the subscription and keep the
        // reports already gathered.
        reporting_ = engine::ScopedSubscription(
            system().OnObjectiveProgressUpdated(), [this](Objective& objective) {
                // The completion flag is read at the moment of the event. A kind that reports its
                // last point and then completes gives "trade 1"; with the order reversed the text
                // would be "trade 1 completed", and the exact comparisons in the tests would fail.
                reports.push_back(objective.Id() + " " +
                                  std::to_string(objective.PointsCollected()) +
                                  (objective.Completed() ? " completed" : ""));
            });
    }
    // With nothing recorded it returns an empty string, because calling back() on an empty vector
    // is undefined. A missing report then shows up as an ordinary failed comparison.
    std::string LastReport() const { return reports.empty() ? "" : reports.back(); }
    std::vector<std::string> reports;
    // Declared after reports, so it is destroyed before the vector that its handler writes to, and
    // as a member of the derived class it also goes before the scene.
    engine::ScopedSubscription reporting_;
    // Turns the requirements into a map from resource key to the amount still missing, so the
    // order of the entries does not matter to a comparison. Two entries with one key would
    // collapse into the later one. It also checks along the way that no entry asks for a tick.
    std::map<std::string, int> Missing(Objective& objective) {
        std::map<std::string, int> missing;
        for (const ObjectiveResourcePack& entry : objective.GetObjectiveRequirements()) {
            // The configuration is dereferenced without a test for null, so this helper is meant
            // for requirements whose resources resolve.
            missing[entry.pack.resource.Get()->key] = entry.pack.amount;
            EXPECT_FALSE(entry.showTick);
        }
        return missing;
    }
};

TEST_F(HubServiceKinds, TheToolKindCountsTheToolLevelAndListsTheNextLevelsShortfall) {
    ToolUpgradeObjective* kind = nullptr;
    Construct([&] {
        kind = &AddKind<ToolUpgradeObjective>("tool");
        kind->targetLevel = 3;
        AddRegistry({kind});
    });
    // Held before the objective starts, and more than the price of 15, so that the listing has to
    // deal with a surplus.
    inventory.GetResource("Wood")->Add(20, "test");
    Refresh();
    EXPECT_EQ(kind->Name(), texts.untranslatedPrefix + "OBJECTIVE_UPGRADE_TOOL_INDEX");
    EXPECT_EQ(kind->GetPointsRequirement(), 3);
    EXPECT_EQ(kind->PointsCollected(), 1);
    // The price of level 2 less what is held: Wood 15 - 20 = -5 and Metal 5 - 0 = 5. The surplus
    // is kept as a negative number and not cut off at zero.
    EXPECT_EQ(Missing(*kind), (std::map<std::string, int>{{"Wood", -5}, {"Metal", 5}}))
        << "held past the price shows zero or below";
    EXPECT_FALSE(kind->Completed());

    // The level is changed first and announced second, so a handler that reads the tool during the
    // event already sees the new value. Level 2 of 3 gives two points and leaves the objective
    // open.
    tool.level = 2;
    tool.toolLevelUpdated.Raise();
    EXPECT_EQ(kind->PointsCollected(), 2);
    EXPECT_FALSE(kind->Completed());
    tool.level = 3;
    tool.toolLevelUpdated.Raise();
    EXPECT_TRUE(kind->Completed());
    // The next level would be index 4, and the table ends at 3, so there is no price to list.
    EXPECT_TRUE(Missing(*kind).empty()) << "no next level at the top";
}

// The target of 9 lies beyond the four configured levels. At level 3 the objective is therefore
// still open and has to look for a next level that does not exist; with a target of 3 it would
// simply count as reached. The kind is expected to log this and to give a null sprite.
TEST_F(HubServiceKinds, TheToolKindAtTheLastLevelLogsThatNoNextLevelExists) {
    tool.level = 3;
    ToolUpgradeObjective* kind = nullptr;
    Construct([&] {
        kind = &AddKind<ToolUpgradeObjective>("tool");
        kind->targetLevel = 9;
        AddRegistry({kind});
    });
    Refresh();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Next tool level config not found"));
    EXPECT_EQ(kind->PrimarySprite(), nullptr);
}

TEST_F(HubServiceKinds, OnlyATradeOfTheTradersOwnTypeCompletesTheTradeKind) {
    StartTradeObjective* kind = nullptr;
    Construct([&] {
        engine::GameObject* object = world.CreateGameObject("Train");
        auto* trader = object->AddComponent<Trader>();
        trader->tradeType = TradeType::Train;
        kind = &AddKind<StartTradeObjective>("trade");
        // The kind learns which type of trade to accept from this trader. The object is not handed
        // to Placing, since the test needs no more of it than its tradeType.
        kind->trader = trader;
        AddRegistry({kind});
    });
    Refresh();
    RecordReports();
    TradeData other;
    other.tradeOffer.tradeType = TradeType::Trader;
    trades.StartTrade(other);
    EXPECT_FALSE(kind->Completed()) << "another trader type's trade";
    TradeData own;
    own.tradeOffer.tradeType = TradeType::Train;
    trades.StartTrade(own);
    // The report carries one point and no completion mark, so the kind reports its progress before
    // it completes.
    EXPECT_EQ(LastReport(), "trade 1");
    EXPECT_TRUE(kind->Completed());
}

TEST_F(HubServiceKinds, TheRemoverEmptiesItsResourceWhenItsObjectiveCompletes) {
    Objective* first = nullptr;
    Objective* second = nullptr;
    Construct([&] {
        first = &AddObjective("First", "first");
        second = &AddObjective("Second", "second");
        engine::GameObject* object = world.CreateGameObject("Remover");
        // The remover is not an objective, so it is built here without AddKind and has to be
        // placed by hand to be injected with the others.
        Placing(*object);
        auto* remover = object->AddComponent<RemoveResourceAfterObjectiveCompleted>();
        remover->objectiveId = "second";
        remover->resourceConfig = engine::AssetRef<ResourceBaseConfig>(
            "Wood", configs.service.GetResourceBaseConfig("Wood"));
        AddRegistry({first, second});
    });
    inventory.GetResource("Wood")->Add(37, "test");
    Refresh();
    first->CompleteObjective();
    EXPECT_EQ(inventory.GetResource("Wood")->Amount(), 37) << "another objective";
    // Moves on from the completed first objective, so that the second is current when it completes
    // and the remover acts on the id it was given.
    Refresh();
    second->CompleteObjective();
    EXPECT_EQ(inventory.GetResource("Wood")->Amount(), 0);
}

TEST_F(HubServiceKinds, AnNpcSavedEarlierCompletesItsRescueAsTheSceneInjectsIt) {
    auto saved = std::make_shared<NpcConfig>();
    saved->Id = "npc-saved";
    auto waiting = std::make_shared<NpcConfig>();
    waiting->Id = "npc-waiting";
    // Has to be set before Construct, because the kind asks about earlier rescues while it is
    // being injected. No Refresh follows in this test, so the completion checked right after
    // Construct can come from that moment alone.
    npcs.savedBefore = {"npc-saved"};
    RescueNpcInHubObjective* early = nullptr;
    RescueNpcInHubObjective* later = nullptr;
    Construct([&] {
        early = &AddKind<RescueNpcInHubObjective>("early");
        early->npcConfig = engine::AssetRef<NpcConfig>("saved", saved);
        later = &AddKind<RescueNpcInHubObjective>("later");
        later->npcConfig = engine::AssetRef<NpcConfig>("waiting", waiting);
        AddRegistry({early, later});
    });
    EXPECT_TRUE(early->Completed());
    EXPECT_FALSE(later->Completed());
    // The event reaches the kind with a foreign id first. It must compare the id with its own
    // configuration and not take just any rescue for its own.
    npcs.saved.Raise("npc-other");
    EXPECT_FALSE(later->Completed());
    npcs.saved.Raise("npc-waiting");
    EXPECT_TRUE(later->Completed());
}

TEST_F(HubServiceKinds, VisitKindsCompleteOnlyWhenTheyStartAfterTheLevelWasPlayed) {
    VisitExpeditionObjective* visit = nullptr;
    VisitZombieNestsObjective* nest = nullptr;
    Construct([&] {
        visit = &AddKind<VisitExpeditionObjective>("visit");
        visit->expeditionZone = ExpeditionZoneName::ShoppingMall;
        visit->level = 2;
        nest = &AddKind<VisitZombieNestsObjective>("nest");
        AddRegistry({visit, nest});
    });
    // The same zone with level index 1, while the objective wants index 2. Records are kept by the
    // pair of zone and level, so this one must not count.
    zones.records[{ExpeditionZoneName::ShoppingMall, 1}].playedAtLeastOnce = true;
    Refresh();
    EXPECT_FALSE(visit->Completed()) << "another level";
    zones.records[{ExpeditionZoneName::ShoppingMall, 2}].playedAtLeastOnce = true;
    EXPECT_FALSE(visit->Completed()) << "while current it watches nothing";
    RecordReports();
    // The objective is still open, so this starts it a second time, and the start is where it
    // reads the record. The flag set above has had no effect until now.
    Refresh();
    EXPECT_EQ(LastReport(), "visit 1");
    EXPECT_TRUE(visit->Completed());

    // The nests objective starts here while played is still false. Setting the flag afterwards
    // therefore changes nothing until the Refresh further down starts it again.
    Refresh();
    nests.played = true;
    EXPECT_FALSE(nest->Completed());
    nest->OnObjectiveClicked();
    EXPECT_EQ(nests.maps, 1);
    Refresh();
    EXPECT_EQ(LastReport(), "nest 1");
    EXPECT_TRUE(nest->Completed());
}

TEST_F(HubServiceKinds, TheScavengeKindCompletesOnARunStartAndLeadsToTheScavengers) {
    StartScavengeObjective* withoutPlace = nullptr;
    StartScavengeObjective* withPlace = nullptr;
    Construct([&] {
        withoutPlace = &AddKind<StartScavengeObjective>("scavenge");
        withPlace = &AddKind<StartScavengeObjective>("scavenge again");
        // The follow target is the one difference between the two kinds, and it decides what a tap
        // does: with a target the camera pans there, without one the scavengers' dialog opens.
        withPlace->followTarget = world.CreateGameObject("Tent")->transform();
        AddRegistry({withoutPlace, withPlace});
    });
    Refresh();
    RecordReports();
    auto& cinematics = container.Resolve<test_support::QuietCinematics>();
    withoutPlace->OnObjectiveClicked();
    EXPECT_EQ(scavengers.dialogs, 1) << "no place to pan to";
    EXPECT_TRUE(cinematics.pans.empty());
    withPlace->OnObjectiveClicked();
    EXPECT_EQ(scavengers.dialogs, 1) << "a pan instead";
    EXPECT_EQ(cinematics.pans, std::vector<engine::Transform*>{withPlace->followTarget.Get()});
    EXPECT_FALSE(withoutPlace->Completed());
    // The run's start is what completes the current objective; the taps before it left it open.
    scavengers.started.Raise();
    EXPECT_EQ(LastReport(), "scavenge 1");
    EXPECT_TRUE(withoutPlace->Completed());
}

TEST_F(HubServiceKinds, TheTradeResourcesKindCountsWhatIsHeldWithWhatIsPlacedInItsBuilding) {
    // Kept in scope to the end of the test, because the kind does not count while no scene is
    // ready, as the next test shows.
    const ReadyScene ready(scenes);
    TradeResourcesObjective* kind = nullptr;
    PlacedInto* building = nullptr;
    engine::GameObject* trader = world.CreateGameObject("Trader");
    // Makes the world's search for a Wood trader succeed. The tap below asks for it and takes the
    // result as the follow target.
    traders.trader = trader->transform();
    Construct([&] {
        engine::GameObject* object = world.CreateGameObject("Workshop");
        Placing(*object);
        building = object->AddComponent<PlacedInto>();
        kind = &AddKind<TradeResourcesObjective>("trade-resources");
        kind->resourceConfig = engine::AssetRef<ResourceBaseConfig>(
            "Wood", configs.service.GetResourceBaseConfig("Wood"));
        kind->repairableBuildingBehaviour = building;
        kind->targetAmount = 5;
        AddRegistry({kind});
    });
    inventory.GetResource("Wood")->Add(3, "test");
    Refresh();
    EXPECT_EQ(kind->PointsCollected(), 3);
    EXPECT_FALSE(kind->Completed());

    kind->OnObjectiveClicked();
    EXPECT_EQ(kind->FollowTarget(), trader->transform()) << "the tap leads to the trader";

    building->amounts["Wood"] = 2;
    // The placed amount is written straight into the building's map, which announces nothing, so
    // the inventory's change event is raised by hand to bring about the recount: 3 held + 2 placed
    // = 5, the target.
    inventory.anyChanged.Raise();
    EXPECT_EQ(kind->PointsCollected(), 5);
    EXPECT_TRUE(kind->Completed()) << "3 held and 2 placed of 5";
}

TEST_F(HubServiceKinds, TheTradeResourcesKindWaitsForItsTurnAndAReadyScene) {
    TradeResourcesObjective* first = nullptr;
    TradeResourcesObjective* second = nullptr;
    auto wood =
        engine::AssetRef<ResourceBaseConfig>("Wood", configs.service.GetResourceBaseConfig("Wood"));
    Construct([&] {
        first = &AddKind<TradeResourcesObjective>("first");
        first->resourceConfig = wood;
        // Far more than the 3 pieces held, so the first objective stays open and the second never
        // gets its turn during the test.
        first->targetAmount = 50;
        second = &AddKind<TradeResourcesObjective>("second");
        second->resourceConfig = wood;
        AddRegistry({first, second});
    });
    inventory.GetResource("Wood")->Add(3, "test");
    Refresh();
    EXPECT_EQ(first->PointsCollected(), 0) << "no scene is ready";
    const ReadyScene ready(scenes);
    // The wood was added before the scene was ready and went uncounted. Another change event gives
    // the kind a reason to count again, now with a ready scene.
    inventory.anyChanged.Raise();
    EXPECT_EQ(first->PointsCollected(), 3);
    EXPECT_FALSE(second->Completed()) << "not its turn, although it has enough";
}

TEST_F(HubServiceKinds, TheTruckKindCountsEveryClaimedGarageObjectiveAndListsTheCurrentOnesPrice) {
    CarLevelObjectivesConfig current;
    ResourcePack wood;
    wood.resource =
        engine::AssetRef<ResourceBaseConfig>("Wood", configs.service.GetResourceBaseConfig("Wood"));
    wood.amount = 12;
    current.requiredResources = {wood};
    // The garage fake keeps a pointer to this local variable, so the variable has to outlive the
    // uses of it below.
    garage.current = &current;
    UpgradeTruckObjective* kind = nullptr;
    Construct([&] {
        kind = &AddKind<UpgradeTruckObjective>("truck");
        AddRegistry({kind});
    });
    inventory.GetResource("Wood")->Add(5, "test");
    Refresh();
    // The price of 12 less the 5 held leaves 7.
    EXPECT_EQ(Missing(*kind), (std::map<std::string, int>{{"Wood", 7}}));
    garage.Claim(0, 2);
    EXPECT_EQ(kind->PointsCollected(), 1) << "not only the objective on the panel counts";
    EXPECT_TRUE(kind->Completed());

    // Reopened so that the last check cannot pass on the strength of the earlier claim. Neither a
    // claim nor a Refresh follows; with no current garage objective, the listing comes back empty
    // and the kind is found completed.
    kind->SetCompleted(false);
    garage.current = nullptr;
    EXPECT_TRUE(Missing(*kind).empty());
    EXPECT_TRUE(kind->Completed()) << "no garage objective is left";
}

TEST_F(HubServiceKinds, TheUniqueItemTruckKindCompletesOnItsOwnClaimOrAPassedLevel) {
    auto unique = std::make_shared<ResourceBaseConfig>();
    unique->key = "Engine";
    unique->displayName = "ENGINE";
    unique->sourceType = SourceType::Unique;
    auto pack = [&](const std::shared_ptr<ResourceBaseConfig>& resource) {
        ResourcePack entry;
        entry.resource = engine::AssetRef<ResourceBaseConfig>(resource->key, resource);
        entry.amount = 1;
        return entry;
    };
    UniqueItemTruckUpgradeObjective* passed = nullptr;
    UniqueItemTruckUpgradeObjective* waiting = nullptr;
    // Maps a config's reward to its place in the garage as level and objective index: reward 1 is
    // level 0, objective 1, and reward 2 is level 1, objective 0. With the truck at level 1, the
    // first lies on a passed level and the second on the present one.
    garage.slots = {{1, {0, 1}}, {2, {1, 0}}};
    truck.level = 1;
    Construct([&] {
        passed = &AddKind<UniqueItemTruckUpgradeObjective>("passed");
        passed->config.reward = 1;
        passed->config.requiredResources = {pack(unique)};
        waiting = &AddKind<UniqueItemTruckUpgradeObjective>("waiting");
        waiting->config.reward = 2;
        waiting->config.requiredResources = {pack(unique)};
        AddRegistry({passed, waiting});
    });
    Refresh();
    EXPECT_TRUE(passed->Completed()) << "the truck is past level 0";
    EXPECT_EQ(passed->Name(), texts.untranslatedPrefix + "OBJECTIVE_UPGRADE_TRUCK_UNIQUE_ITEM")
        << "named for the panel it passes through";
    // The passed objective completed on its own start, so this brings the waiting one to its turn.
    Refresh();
    EXPECT_FALSE(waiting->Completed());
    EXPECT_EQ(waiting->Name(), texts.untranslatedPrefix + "OBJECTIVE_UPGRADE_TRUCK_UNIQUE_ITEM");
    // The level matches but the index does not, so both parts of the place have to be compared.
    // The claim of level 1, objective 0 below is the one that fits reward 2.
    garage.Claim(1, 1);
    EXPECT_FALSE(waiting->Completed()) << "another objective of its level";
    garage.Claim(1, 0);
    EXPECT_TRUE(waiting->Completed());
    waiting->OnObjectiveClicked();
    EXPECT_EQ(garageDialogs.opened, 1);
    // The focused index is the objective's own from its slot {1, 0}, not its level, which is 1.
    EXPECT_EQ(garageDialogs.focused, 0) << "its own card";
}

// Faulty content is logged: a price without a unique resource, and a copy matching no garage
// objective (a step that could never complete).
TEST_F(HubServiceKinds, AUniqueItemTruckKindWithoutAUniqueResourceOrASlotIsLogged) {
    // Reward 3 has a slot and reward 9 has none. The faulty kind thus lacks a unique resource but
    // does match a garage objective, which is why the last check expects no complaint about its
    // config.
    garage.slots = {{3, {2, 0}}};
    Construct([&] {
        auto& kind = AddKind<UniqueItemTruckUpgradeObjective>("faulty");
        kind.config.reward = 3;
        auto& stray = AddKind<UniqueItemTruckUpgradeObjective>("stray");
        stray.config.reward = 9;
        AddRegistry({&kind, &stray});
    });
    Refresh();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No unique resource found for Kind faulty"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "No garage objective equals the config of Kind stray"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "equals the config of Kind faulty"));
}

TEST_F(HubServiceKinds, ThePumpAndCinematicKindsReportTheirOneStep) {
    PumpCisternFuelObjective* pump = nullptr;
    WatchCinematicObjective* watch = nullptr;
    Cinematic* cinematic = nullptr;
    Cinematic* other = nullptr;
    Construct([&] {
        pump = &AddKind<PumpCisternFuelObjective>("pump");
        engine::GameObject* shown = world.CreateGameObject("Cinematic");
        // Starts inactive, so finding it active later shows that playing it also switched its
        // object on.
        shown->SetActive(false);
        cinematic = shown->AddComponent<Cinematic>();
        other = world.CreateGameObject("Other")->AddComponent<Cinematic>();
        watch = &AddKind<WatchCinematicObjective>("watch");
        watch->cinematic = cinematic;
        watch->shouldAutoPlayCinematic = true;
        AddRegistry({pump, watch});
    });
    // Placed before Refresh to catch the report of 0 points that the pump objective gives when it
    // starts.
    RecordReports();
    Refresh();
    EXPECT_EQ(pump->PointsCollected(), 0);
    pump->CompleteObjective();
    EXPECT_EQ(reports, (std::vector<std::string>{"pump 0", "pump 1"}));
    EXPECT_TRUE(pump->Completed());

    auto& cinematics = container.Resolve<test_support::QuietCinematics>();
    Refresh();
    EXPECT_TRUE(cinematic->gameObject()->ActiveSelf()) << "played by the objective itself";
    EXPECT_EQ(cinematics.plays, std::vector<Cinematic*>{cinematic});
    // The end of another cinematic must not count, so the kind has to compare the cinematic in the
    // event with its own.
    cinematics.OnCinematicEnd().Raise(*other);
    EXPECT_FALSE(watch->Completed());
    cinematics.OnCinematicEnd().Raise(*cinematic);
    EXPECT_EQ(LastReport(), "watch 1");
    EXPECT_TRUE(watch->Completed());
}

TEST_F(HubServiceKinds, AnAutoPlayRefusedWhileAnotherCinematicShowsIsRetriedAtItsEnd) {
    WatchCinematicObjective* watch = nullptr;
    Cinematic* cinematic = nullptr;
    Cinematic* other = nullptr;
    Construct([&] {
        cinematic = world.CreateGameObject("Cinematic")->AddComponent<Cinematic>();
        other = world.CreateGameObject("Other")->AddComponent<Cinematic>();
        watch = &AddKind<WatchCinematicObjective>("watch");
        watch->cinematic = cinematic;
        watch->shouldAutoPlayCinematic = true;
        AddRegistry({watch});
    });
    auto& cinematics = container.Resolve<test_support::QuietCinematics>();
    Refresh();
    // The cinematics fake has not been told to accept plays yet, so the attempt made at the start
    // is refused and the kind logs a warning.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[WatchCinematicObjective]"));
    cinematics.acceptPlays = true;
    cinematics.OnCinematicEnd().Raise(*other);
    // The list holds requests, refused ones included: the first from the start and the second from
    // the retry when the other cinematic ended.
    EXPECT_EQ(cinematics.plays, (std::vector<Cinematic*>{cinematic, cinematic}));
    // Another foreign ending after the accepted play must not bring a third request, or the
    // cinematic would be started again.
    cinematics.OnCinematicEnd().Raise(*other);
    EXPECT_EQ(cinematics.plays.size(), 2U) << "played once it was accepted";
    cinematics.OnCinematicEnd().Raise(*cinematic);
    EXPECT_TRUE(watch->Completed());
}

}  // namespace
}  // namespace objectives_test
