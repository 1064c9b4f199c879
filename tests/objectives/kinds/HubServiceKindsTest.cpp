#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <set>
#include "config/records/NpcConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/Trader.h"
#include "foundation/contracts/hub/INpcService.h"
#include "objectives/kinds/RemoveResourceAfterObjectiveCompleted.h"
#include "objectives/kinds/RescueNpcInHubObjective.h"
#include "objectives/kinds/StartTradeObjective.h"
#include "objectives/kinds/ToolUpgradeObjective.h"
#include "support/FakeInventory.h"
#include "tests/objectives/ObjectiveSceneFixture.h"

namespace objectives_test {
namespace {

class Stock : public test_support::FakeInventory {
public:
    Resource* GetResource(const std::string& key) override {
        auto& held = stock[key];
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
    void StartTrade(TradeData& trade) override { started.Raise(trade); }
    void ForceFinishTrade(TradeData&) override {}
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

class Npcs : public INpcService {
public:
    engine::Event<const std::string&>& OnNpcSave() override { return saved; }
    void RefreshEncounters() override {}
    const std::vector<INpcEncounter*>& NpcEncounters() override { return encounters; }
    bool IsNpcSaved(const std::string& id) override { return savedBefore.contains(id); }
    engine::Event<const std::string&> saved;
    std::vector<INpcEncounter*> encounters;
    std::set<std::string> savedBefore;
};

struct HubFakes {
    Stock inventory;
    Trades trades;
    Npcs npcs;
};

class HubServiceKinds : protected HubFakes, public ObjectiveScene {
protected:
    HubServiceKinds()
        : ObjectiveScene([this](engine::DiContainer& c) {
              c.Bind<IInventory>().To<Stock>().FromInstance(inventory);
              c.Bind<ITradeService>().To<Trades>().FromInstance(trades);
              c.Bind<INpcService>().To<Npcs>().FromInstance(npcs);
          }) {
        configs.service.Load();
        auto tool_ = std::make_shared<WeaponConfig>();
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
    template <typename Kind>
    Kind& AddKind(const std::string& id) {
        engine::GameObject* object = world.CreateGameObject("Kind " + id);
        Placing(*object);
        auto* kind = object->AddComponent<Kind>();
        kind->id = id;
        kind->showCompassArrows = false;
        return *kind;
    }
    std::map<std::string, int> Missing(Objective& objective) {
        std::map<std::string, int> missing;
        for (const ObjectiveResourcePack& entry : objective.GetObjectiveRequirements()) {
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
    inventory.GetResource("Wood")->Add(20, "test");
    Refresh();
    EXPECT_EQ(kind->Name(), texts.untranslatedPrefix + "OBJECTIVE_UPGRADE_TOOL_INDEX");
    EXPECT_EQ(kind->GetPointsRequirement(), 3);
    EXPECT_EQ(kind->PointsCollected(), 1);
    EXPECT_EQ(Missing(*kind), (std::map<std::string, int>{{"Wood", -5}, {"Metal", 5}}))
        << "held past the price shows zero or below";
    EXPECT_FALSE(kind->Completed());

    tool.level = 2;
    tool.toolLevelUpdated.Raise();
    EXPECT_EQ(kind->PointsCollected(), 2);
    EXPECT_FALSE(kind->Completed());
    tool.level = 3;
    tool.toolLevelUpdated.Raise();
    EXPECT_TRUE(kind->Completed());
    EXPECT_TRUE(Missing(*kind).empty()) << "no next level at the top";
}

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
        kind->trader = trader;
        AddRegistry({kind});
    });
    Refresh();
    TradeData other;
    other.tradeOffer.tradeType = TradeType::Trader;
    trades.StartTrade(other);
    EXPECT_FALSE(kind->Completed()) << "another trader type's trade";
    TradeData own;
    own.tradeOffer.tradeType = TradeType::Train;
    trades.StartTrade(own);
    EXPECT_EQ(kind->PointsCollected(), 1);
    EXPECT_TRUE(kind->Completed());
}

TEST_F(HubServiceKinds, TheRemoverEmptiesItsResourceWhenItsObjectiveCompletes) {
    Objective* first = nullptr;
    Objective* second = nullptr;
    Construct([&] {
        first = &AddObjective("First", "first");
        second = &AddObjective("Second", "second");
        engine::GameObject* object = world.CreateGameObject("Remover");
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
    Refresh();
    second->CompleteObjective();
    EXPECT_EQ(inventory.GetResource("Wood")->Amount(), 0);
}

TEST_F(HubServiceKinds, AnNpcSavedEarlierCompletesItsRescueAsTheSceneInjectsIt) {
    auto saved = std::make_shared<NpcConfig>();
    saved->Id = "npc-saved";
    auto waiting = std::make_shared<NpcConfig>();
    waiting->Id = "npc-waiting";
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
    npcs.saved.Raise("npc-other");
    EXPECT_FALSE(later->Completed());
    npcs.saved.Raise("npc-waiting");
    EXPECT_TRUE(later->Completed());
}

}  // namespace
}  // namespace objectives_test
