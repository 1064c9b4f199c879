#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/format/DateTime.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"
#include "support/FakeTimeService.h"
#include "tests/world/MapSaves.h"
#include "tests/world/destructibles/HealthFixture.h"
#include "tests/world/map/MapFixture.h"
#include "world/destructibles/ResourcePile.h"

namespace game::health_test {
namespace {

constexpr const char* kPileId = "0d6e4a1c-3b2f-4c8d-9e7a-5f1b2c3d4e5f";

// Holds one Wood stock and each gain as "amount source".
class WoodInventory final : public test_support::FakeInventory {
public:
    WoodInventory() {
        gains_ = engine::ScopedSubscription(
            wood.OnAmountChanged, [this](Resource&, int, int change, std::string_view source) {
                gains.push_back(std::to_string(change) + " " + std::string(source));
            });
    }
    Resource* GetResource(const std::string& key) override {
        return key == "Wood" ? &wood : nullptr;
    }
    Resource wood{"Wood", 0};
    std::vector<std::string> gains;

private:
    engine::ScopedSubscription gains_;
};

// A Wood pile of 20 that comes back an hour after it was taken, over a clock the test sets
// and the camp's saved map.
class ResourcePileTest : public HealthFixture {
protected:
    ResourcePileTest() { Helper::Time().AttachTimeService(clock); }
    ~ResourcePileTest() override { Helper::Time().DetachTimeService(clock); }

    ResourcePile& MakePile(const std::string& key = "Wood") {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("AdWoodPile");
        ResourcePile* pile = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::GameObject* model = scene.GetWorld().CreateGameObject("Model");
            model->transform()->SetParent(object->transform());
            pile = object->AddComponent<ResourcePile>();
            pile->Id = kPileId;
            pile->model = model;
            pile->respawnTime = 3600;
            pile->resourceRewardAmount = 20;
            if (!key.empty()) {
                auto config = std::make_shared<ResourceConfig>();
                config->key = key;
                pile->resourceConfig = engine::AssetRef<ResourceConfig>("Resource " + key, config);
            }
            pile->Construct(saves, inventory, sdk, ui);
        }
        return *pile;
    }
    void At(const char* time) {
        clock.now = *engine::DateTime::ParseExact(time, TimeHelper::DATE_PATTERN);
    }
    static bool Shown(const ResourcePile& pile) { return pile.model->ActiveSelf(); }
    std::vector<ActionData>& Saved() { return saves.GetCurrentMapData().resourcePileData; }

    test_support::FakeTimeService clock;
    world_test::MapSaves saves;
    WoodInventory inventory;
    RewardedAds sdk;
};

// Taken at 10:00:00 with a wait of 3600 s: the reward is credited from "resource_pile", the
// start saved with the map, and the pile away until the elapsed whole seconds exceed the wait,
// in this run and in a new one that reads the saved start; back, it forgets the start.
TEST_F(ResourcePileTest, ATakenPileIsAwayForItsRespawnTimeAlsoAcrossARestart) {
    At("2026/12/30 10:00:00");
    ResourcePile& pile = MakePile();
    Frames(1);
    ASSERT_TRUE(Shown(pile)) << "offered while an advertisement is ready";
    pile.FinishAction();
    EXPECT_EQ(inventory.gains, std::vector<std::string>{"20 resource_pile"});
    ASSERT_EQ(Saved().size(), 1U);
    EXPECT_EQ(Saved()[0].buildingId, kPileId);
    EXPECT_EQ(Saved()[0].startTime, "2026/12/30 10:00:00");
    EXPECT_FALSE(Shown(pile));

    struct Moment {
        const char* time;
        bool shown;
    };
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
        ResourcePile* current = &pile;
        if (restarted) {
            At("2026/12/30 10:00:00");
            pile.gameObject()->Destroy();
            Saved().push_back(ActionData{kPileId, "2026/12/30 10:00:00", false});
            current = &MakePile();
        }
        for (const Moment& m :
             {Moment{"2026/12/30 10:30:00", false}, Moment{"2026/12/30 11:00:00", false},
              Moment{"2026/12/30 11:00:01", true}}) {
            SCOPED_TRACE(m.time);
            At(m.time);
            Frames(2);
            EXPECT_EQ(Shown(*current), m.shown);
        }
        EXPECT_TRUE(Saved().empty()) << "the entry goes once the pile is back";
    }
    EXPECT_EQ(inventory.gains.size(), 1U) << "given once";
}

// No advertisement ready: the pile does not show; one that gets ready shows it. A start after
// now counts as none elapsed; an unreadable one is logged once and counts from when it was read.
TEST_F(ResourcePileTest, ItShowsOnlyWithAnAdAndReadsOddStartsSafely) {
    At("2026/12/30 10:00:00");
    sdk.ready = false;
    ResourcePile& pile = MakePile();
    Frames(1);
    EXPECT_FALSE(Shown(pile));
    EXPECT_EQ(sdk.asked.back(), "AD_REWARDED_RESOURCE_PILE");
    sdk.ready = true;
    Frames(1);
    EXPECT_TRUE(Shown(pile));
    pile.gameObject()->Destroy();

    struct Start {
        const char* label;
        const char* saved;
        const char* awayAt;  // still away then
        const char* backAt;
    };
    for (const Start& s :
         {Start{"in the future", "2026/12/31 10:00:00", "2026/12/30 11:00:01",
                "2026/12/31 11:00:01"},
          Start{"unreadable", "yesterday", "2026/12/30 11:00:00", "2026/12/30 11:00:01"}}) {
        SCOPED_TRACE(s.label);
        At("2026/12/30 10:00:00");
        Saved().assign({ActionData{kPileId, s.saved, false}});
        const engine::LogCapture log;
        ResourcePile& odd = MakePile();
        Frames(3);
        EXPECT_FALSE(Shown(odd));
        EXPECT_LE(log.Count("couldn't parse"), 1);
        At(s.awayAt);
        Frames(1);
        EXPECT_FALSE(Shown(odd));
        At(s.backAt);
        Frames(2);
        EXPECT_TRUE(Shown(odd));
        odd.gameObject()->Destroy();
    }
}

// A pile naming no resource is logged by name and stays hidden, advertisement or not.
TEST_F(ResourcePileTest, APileWithoutResourceIsLoggedAndStaysHidden) {
    const engine::LogCapture log;
    ResourcePile& pile = MakePile("");
    Frames(2);
    EXPECT_FALSE(Shown(pile));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AdWoodPile"));
    EXPECT_EQ(pile.GetDebugName(), "Resource Pile of ");
}

}  // namespace
}  // namespace game::health_test
