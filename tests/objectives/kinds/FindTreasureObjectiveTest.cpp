#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/IMetalDetectorWavesVfx.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ITreasureDigs.h"
#include "foundation/utils/Constants.h"
#include "objectives/kinds/FindTreasureObjective.h"
#include "objectives/kinds/TreasureDigs.h"
#include "support/DetectorWidget.h"
#include "support/NullUiPool.h"
#include "support/QuietItemsFactory.h"
#include "support/StandingPlayer.h"
#include "support/WorldFrames.h"
#include "tests/objectives/ObjectiveSceneFixture.h"
#include "tests/ui/UiFixture.h"
#include "ui/hud/GameplayDialog.h"
#include "world/MetalDetectorWidget.h"
#include "world/treasure/IEnvironmentFactory.h"
#include "world/treasure/TreasureHole.h"

namespace objectives_test {
namespace {

constexpr const char* kHunt = "5b0f7c1e-8a4d-4e61-9d2b-3c7a1f0e9b42";
constexpr float kFrameSeconds = 1.0F / 60.0F;

// Holes made as plain objects under the parent; `failAt` makes that one (0-based) fail.
class Holes : public IEnvironmentFactory {
public:
    explicit Holes(engine::World& world) : world_(world) {}
    engine::Task<TreasureHole*> CreateTreasureHole(engine::Transform& parent,
                                                   engine::Vector3 position) override {
        if (made_++ == failAt) {
            return engine::Task<TreasureHole*>::FromResult(nullptr);
        }
        engine::GameObject* object = world_.CreateGameObject("Hole", parent);
        object->transform()->SetPosition(position);
        return engine::Task<TreasureHole*>::FromResult(object->AddComponent<TreasureHole>());
    }
    void PutComponent(engine::Component* item) override { put.push_back(item); }

    int failAt = -1;
    std::vector<engine::Component*> put;

private:
    engine::World& world_;
    int made_ = 0;
};

class Waves : public IMetalDetectorWavesVfx {
public:
    explicit Waves(engine::World& world) : world_(world) {}
    engine::Task<engine::GameObject*> CreateMetalDetectorWavesVfx(engine::Vector3) override {
        ++made;
        return engine::Task<engine::GameObject*>::FromResult(
            missing ? nullptr : world_.CreateGameObject("Waves"));
    }
    int made = 0;
    bool missing = false;

private:
    engine::World& world_;
};

// One detector widget with a text and five unlit bars; puts are counted.
class DetectorPool : public test_support::NullUiPool {
public:
    Taken TakeByAddress(std::string path, const ComponentKind&,
                        engine::CancellationToken) override {
        taken.push_back(path);
        return Taken::FromResult(widget);
    }
    void PutComponent(engine::Component* item) override {
        if (item == widget) {
            ++puts;
        }
    }
    MetalDetectorWidget* widget = nullptr;
    std::vector<std::string> taken;
    int puts = 0;
};

class RecordedDrops : public test_support::QuietItemsFactory {
public:
    engine::Task<void> CreateResourceLootDrop(const ResourceLootDropRequest& request) override {
        drops.push_back(request);
        return engine::CompletedTask();
    }
    std::vector<ResourceLootDropRequest> drops;
};

class PlayerAt : public test_support::PlayerOnlyGameplay {
public:
    engine::Vector3 GetPlayerPosition() override { return at; }
    engine::Vector3 at;
};

struct HuntFakes {
    explicit HuntFakes(engine::World& world) : holes(world), waves(world) {}
    Holes holes;
    Waves waves;
    DetectorPool pool;
    RecordedDrops items;
    PlayerAt gameplay;
};

// A treasure hunt in a scene of objectives, the HUD's gameplay dialog registered with a
// recording UI manager; the player stands at the origin.
class FindTreasure : protected HuntFakes, public ObjectiveScene {
protected:
    FindTreasure()
        : HuntFakes(world), ObjectiveScene([this](engine::DiContainer& c) {
              c.Bind<IEnvironmentFactory>().To<Holes>().FromInstance(holes);
              c.Bind<IMetalDetectorWavesVfx>().To<Waves>().FromInstance(waves);
              c.Bind<IUiPool>().To<DetectorPool>().FromInstance(pool);
              c.Bind<IItemsFactory>().To<RecordedDrops>().FromInstance(items);
              c.Bind<IPlayerGameplayFacade>().To<PlayerAt>().FromInstance(gameplay);
              c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
              c.BindInterfacesTo<TreasureDigs>();
          }) {
        configs.service.Load();
        gameplay_ = world.CreateGameObject("Gameplay")->AddComponent<GameplayDialog>();
        ui.Register(*gameplay_);
        pool.widget = test_support::MakeDetectorWidget(world, pool);
        playerCollider = world.CreateGameObject("Player")->AddComponent<engine::BoxCollider>();
        playerCollider->gameObject()->SetLayer(Constants::PLAYER_LAYER);
        zombieCollider = world.CreateGameObject("Zombie")->AddComponent<engine::BoxCollider>();
        zombieCollider->gameObject()->SetLayer(Constants::ENEMY_LAYER);
    }
    ~FindTreasure() override { test_support::DestroyAllObjects(world); }

    ResourcePack Pack(const std::string& key, int amount) {
        ResourcePack pack;
        pack.resource = engine::AssetRef<ResourceBaseConfig>(
            "Resource " + key, configs.service.GetResourceBaseConfig(key));
        pack.amount = amount;
        return pack;
    }
    static TreasureHoleSetup Hole(const std::string& guid, engine::Vector3 at,
                                  std::vector<ResourcePack> loot = {}) {
        TreasureHoleSetup setup;
        setup.guid = guid;
        setup.position = at;
        setup.lootToDrop = std::move(loot);
        return setup;
    }
    // The hunt made current and started as the panel does; or behind an open objective, and
    // started all the same.
    FindTreasureObjective& Start(std::vector<TreasureHoleSetup> setups,
                                 bool behindAnother = false) {
        FindTreasureObjective* hunt = nullptr;
        Objective* before = nullptr;
        Construct([&] {
            if (behindAnother) {
                before = &AddObjective("Before", "0d6c2a7e-1f3b-4c59-8e4a-b2d7f9c1a350");
                before->showCompassArrows = false;
            }
            engine::GameObject* object = world.CreateGameObject("TreasureHunt");
            object->transform()->SetPosition({0.0F, 0.0F, -3.0F});
            Placing(*object);
            hunt = object->AddComponent<FindTreasureObjective>();
            hunt->id = kHunt;
            hunt->showCompassArrows = false;
            hunt->treasureHoleSetups = std::move(setups);
            AddRegistry(behindAnother ? std::vector<Objective*>{before, hunt}
                                      : std::vector<Objective*>{hunt});
        });
        Refresh();
        if (behindAnother) {
            hunt->StartObjective();
        }
        Frames(2);
        return *hunt;
    }
    void Frames(int count) { test_support::RunWorldFrames(world, count, kFrameSeconds); }
    const std::string& Shown() const { return pool.widget->distanceText->GetText(); }
    int LitBars() const {
        int lit = 0;
        for (const auto& bar : pool.widget->bars) {
            lit += bar->gameObject()->ActiveSelf() ? 1 : 0;
        }
        return lit;
    }
    std::vector<bool> ActiveHoles(const FindTreasureObjective& hunt) const {
        std::vector<bool> active;
        for (const auto& hole : hunt.Treasures()) {
            active.push_back(hole && hole->gameObject()->ActiveSelf());
        }
        return active;
    }
    // A hole dug out, as its end of dig reports it.
    void Dig() {
        container.Resolve<ITreasureDigs>().OnDig();
        Frames(1);
    }

    game::testing::FakeUiManager ui{
        *world.CreateGameObject("Canvas")->AddComponent<engine::Canvas>()};
    engine::BoxCollider* playerCollider = nullptr;
    engine::BoxCollider* zombieCollider = nullptr;

private:
    GameplayDialog* gameplay_ = nullptr;

protected:
    GameplayDialog& Gameplay() { return *gameplay_; }
};

// The widget sits in the gameplay dialog and measures to hole 1, then 2, then 3 ("TOO FAR" at
// exactly 20); one hole is out at a time; the waves follow the player pointing away from the
// hole; the last dig completes, returns the widget and removes the waves, and a completed hunt
// that is still current asks for no new waves.
TEST_F(FindTreasure, TheDetectorLeadsFromHoleToHoleAndTheLastDigPutsItAway) {
    FindTreasureObjective& hunt =
        Start({Hole("a", {0.0F, 0.0F, 10.0F}), Hole("b", {0.0F, 0.0F, -20.0F}),
               Hole("c", {3.0F, 4.0F, 0.0F})});
    ASSERT_EQ(hunt.Treasures().size(), 3U);
    EXPECT_EQ(hunt.Treasures()[1]->transform()->Parent(), hunt.transform());
    EXPECT_EQ(hunt.Treasures()[1]->transform()->Position(), engine::Vector3(0.0F, 0.0F, -20.0F));
    EXPECT_THAT(ActiveHoles(hunt), ::testing::ElementsAre(true, false, false));
    EXPECT_THAT(pool.taken, ::testing::ElementsAre("Prefabs/UI/MetalDetectorWidget"));
    ASSERT_EQ(hunt.Widget(), pool.widget);
    EXPECT_EQ(pool.widget->transform()->Parent(), Gameplay().transform());
    EXPECT_EQ(Shown(), "10.0");
    EXPECT_EQ(LitBars(), 3);

    hunt.OnTriggerStay(*zombieCollider);
    EXPECT_EQ(waves.made, 0) << "only the player brings the waves";
    hunt.OnTriggerStay(*playerCollider);
    hunt.OnTriggerStay(*playerCollider);
    Frames(1);
    EXPECT_EQ(waves.made, 1);
    ASSERT_NE(hunt.WavesVfx(), nullptr);
    gameplay.at = {1.0F, 0.0F, 0.0F};
    Frames(1);
    EXPECT_EQ(hunt.WavesVfx()->transform()->Position(), gameplay.at);
    const engine::Vector3 forward = hunt.WavesVfx()->transform()->Forward();
    EXPECT_GT(engine::Vector3::Dot(forward, gameplay.at - engine::Vector3(0.0F, 0.0F, 10.0F)), 0.0F)
        << "pointing from the hole towards the player";

    gameplay.at = {};
    Dig();
    EXPECT_THAT(ActiveHoles(hunt), ::testing::ElementsAre(true, true, false));
    EXPECT_EQ(Shown(), "TOO FAR");
    EXPECT_EQ(LitBars(), 1) << "the first bar is lit even when too far";
    EXPECT_FALSE(hunt.Completed());

    Dig();
    EXPECT_EQ(Shown(), "5.0");
    EXPECT_EQ(hunt.PointsCollected(), 0);

    const engine::Ref<engine::GameObject> shownWaves = hunt.WavesVfx();
    ASSERT_TRUE(shownWaves);
    Dig();
    EXPECT_TRUE(hunt.Completed());
    EXPECT_EQ(hunt.PointsCollected(), 1);
    EXPECT_THAT(saves.Completed(MapType::CampHub), ::testing::Contains(kHunt));
    EXPECT_EQ(pool.puts, 1) << "the widget went back to the pool";
    EXPECT_EQ(hunt.Widget(), nullptr);
    EXPECT_EQ(hunt.WavesVfx(), nullptr);
    EXPECT_FALSE(shownWaves) << "destroyed";

    ASSERT_EQ(system().GetCurrentObjective(), &hunt) << "the panel has not moved on yet";
    hunt.OnTriggerStay(*playerCollider);
    Frames(1);
    EXPECT_EQ(waves.made, 1) << "no waves for a finished hunt";
    Dig();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no hole left to dig"));
}

// Loot falls in shares of amountPerLootDrop from the hole's spot, once per save: the hole's
// checkpoint is named after objective and hole, so a new start digs all holes again (texts
// and completion included) without a second drop. Below 1 a pack drops whole; a pack without
// resource configuration is skipped; both are logged.
TEST_F(FindTreasure, EachHoleDropsItsLootInSharesOncePerSave) {
    TreasureHoleSetup wood = Hole("wood-hole", {2.0F, 0.0F, 2.0F}, {Pack("Wood", 25)});
    TreasureHoleSetup metal = Hole("metal-hole", {4.0F, 0.0F, 4.0F}, {Pack("Metal", 12)});
    metal.amountPerLootDrop = 0;
    metal.lootToDrop.insert(metal.lootToDrop.begin(), ResourcePack{});
    FindTreasureObjective& hunt = Start({wood, metal});

    Dig();
    ASSERT_EQ(items.drops.size(), 3U);
    for (const ResourceLootDropRequest& drop : items.drops) {
        EXPECT_EQ(drop.resourceKey, "Wood");
        EXPECT_EQ(drop.source, "metal_detector_find");
        EXPECT_EQ(drop.position, engine::Vector3(2.0F, 0.0F, 2.0F));
        EXPECT_EQ(drop.dropForce, std::optional<engine::Vector3>(engine::Vector3::zero));
        EXPECT_FLOAT_EQ(drop.flyDuration, 0.5F);
        EXPECT_FLOAT_EQ(drop.pickupAfterTime, -1.0F);
        EXPECT_FALSE(drop.shadow);
    }
    EXPECT_EQ(items.drops[0].amount, 10);
    EXPECT_EQ(items.drops[1].amount, 10);
    EXPECT_EQ(items.drops[2].amount, 5);
    ICheckpointService& checkpoints = container.Resolve<ICheckpointService>();
    EXPECT_TRUE(
        checkpoints.IsCheckpointCompleted(std::string("MetalDetector_") + kHunt + "_wood-hole"));

    Dig();
    ASSERT_EQ(items.drops.size(), 4U);
    EXPECT_EQ(items.drops[3].resourceKey, "Metal");
    EXPECT_EQ(items.drops[3].amount, 12) << "dropped whole";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "amountPerLootDrop 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no resource configuration; skipped"));
    EXPECT_TRUE(
        checkpoints.IsCheckpointCompleted(std::string("MetalDetector_") + kHunt + "_metal-hole"));
    EXPECT_TRUE(hunt.Completed());

    // As after a reload with the hunt open: it starts over at the first hole.
    hunt.SetCompleted(false);
    hunt.StartObjective();
    Frames(2);
    EXPECT_EQ(hunt.DugHoleIndex(), 0);
    EXPECT_EQ(Shown(), "2.8");
    Dig();
    Dig();
    EXPECT_EQ(items.drops.size(), 4U) << "nothing dropped twice";
    EXPECT_TRUE(hunt.Completed());
}

// Leaving the search area removes the waves; coming back brings new ones. Another current
// objective gets neither waves nor detector readings.
TEST_F(FindTreasure, LeavingTheSearchAreaRemovesTheWaves) {
    FindTreasureObjective& hunt = Start({Hole("a", {0.0F, 0.0F, 8.0F})});
    hunt.OnTriggerStay(*playerCollider);
    Frames(1);
    const engine::Ref<engine::GameObject> first = hunt.WavesVfx();
    ASSERT_NE(first, nullptr);
    hunt.OnTriggerExit(*zombieCollider);
    EXPECT_EQ(hunt.WavesVfx(), first.Get());
    hunt.OnTriggerExit(*playerCollider);
    EXPECT_EQ(hunt.WavesVfx(), nullptr);
    Frames(1);
    EXPECT_FALSE(first) << "destroyed";
    hunt.OnTriggerStay(*playerCollider);
    Frames(1);
    EXPECT_NE(hunt.WavesVfx(), nullptr);
    EXPECT_EQ(waves.made, 2);
}

// While another objective is current the started hunt reads nothing, brings no waves and
// takes no digs.
TEST_F(FindTreasure, WhileAnotherObjectiveIsCurrentTheHuntIsLeftAlone) {
    FindTreasureObjective& hunt = Start({Hole("a", {0.0F, 0.0F, 8.0F})}, true);
    ASSERT_NE(system().GetCurrentObjective(), &hunt);
    ASSERT_EQ(hunt.Widget(), pool.widget);
    Frames(2);
    EXPECT_EQ(Shown(), "");
    hunt.OnTriggerStay(*playerCollider);
    Frames(1);
    EXPECT_EQ(waves.made, 0);
    Dig();
    EXPECT_EQ(hunt.DugHoleIndex(), 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "FindTreasureObjective"));
}

// A hole that cannot be made ends the hunt's start, logged: the holes made go back, no widget,
// the objective stays current and open. A hunt without holes says so as well.
TEST_F(FindTreasure, AHoleThatCannotBeMadeEndsTheStartAndTheHuntStaysCurrent) {
    holes.failAt = 1;
    FindTreasureObjective& hunt =
        Start({Hole("a", {0.0F, 0.0F, 8.0F}), Hole("b", {0.0F, 0.0F, 9.0F})});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "the treasure hole \"b\" could not be made; the hunt does not start"));
    EXPECT_TRUE(hunt.Treasures().empty());
    EXPECT_EQ(holes.put.size(), 1U) << "the hole made before went back";
    EXPECT_TRUE(pool.taken.empty());
    EXPECT_EQ(system().GetCurrentObjective(), &hunt);
    EXPECT_FALSE(hunt.Completed());
    Dig();
    EXPECT_FALSE(hunt.Completed());

    hunt.treasureHoleSetups.clear();
    hunt.StartObjective();
    Frames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no treasure holes"));
}

}  // namespace
}  // namespace objectives_test
