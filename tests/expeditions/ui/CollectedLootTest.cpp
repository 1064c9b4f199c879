/*
 * Checks how the equipment and resource amounts of a run become ordered display lists, when such a
 * list is centred, and how one item widget shows its amount. The list tests feed the fixture's
 * records and a lookup by key into the list builders, then flatten the result to strings so that
 * one comparison covers order, keys and amounts. The widget tests wire a component by hand in a UI
 * test scene and drive it through setup, reuse and its opening animation.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/ExpeditionPooledWidgets.h"
#include "expeditions/ui/CollectedItems.h"
#include "persistence/records/ItemRecords.h"
#include "tests/support/WorldFrames.h"

namespace game {
namespace {

// A run that collected a Fine sword, a Common helmet, 120 coins, 3 scrap and 30 wood.
class CollectedLists : public ::testing::Test {
protected:
    // The three resources differ in what sorts them: scrap is a material config, coins have the
    // Currency source, and wood carries two source flags at once. Wood must still count as
    // gathered, so comparing its source for equality with Gatherable would not be enough.
    CollectedLists() {
        scrap->key = "scrap";
        coins->key = "currency_coins";
        coins->sourceType = SourceType::Currency;
        wood->key = "wood";
        wood->sourceType = SourceType::Gatherable | SourceType::Tradeable;
        resources_ = {{"currency_coins", 120}, {"scrap", 3}, {"wood", 30}};
        // The better sword goes in before the Common helmet, so a list that merely kept the input
        // order would fail the loot test.
        equipment_.push_back(Piece("sword", ItemQuality::Fine));
        equipment_.push_back(Piece("helmet", ItemQuality::Common));
    }

    Equipment Piece(const std::string& id, ItemQuality quality) {
        Equipment piece;
        piece.configId = id;
        piece.quality.quality = quality;
        piece.cachedConfig = std::make_shared<EquipmentConfig>();
        return piece;
    }
    // Gives null for a key outside the three known ones, which is what the unknown-key test relies
    // on.
    std::shared_ptr<const ResourceBaseConfig> Lookup(const std::string& key) const {
        const std::map<std::string, std::shared_ptr<const ResourceBaseConfig>> known = {
            {"scrap", scrap}, {"currency_coins", coins}, {"wood", wood}};
        const auto found = known.find(key);
        return found != known.end() ? found->second : nullptr;
    }
    static std::vector<std::string> Keys(const std::vector<CollectedItem>& items) {
        std::vector<std::string> keys;
        for (const CollectedItem& item : items) {
            keys.push_back(item.key + " x" + std::to_string(item.amount));
        }
        return keys;
    }
    // The lambda captures the fixture's pointer, so the lookup must not be used after the fixture
    // is gone.
    ResourceLookup Resolver() const {
        return [this](const std::string& key) { return Lookup(key); };
    }

    std::shared_ptr<MaterialResourceConfig> scrap = std::make_shared<MaterialResourceConfig>();
    std::shared_ptr<CurrencyResourceConfig> coins = std::make_shared<CurrencyResourceConfig>();
    std::shared_ptr<ResourceConfig> wood = std::make_shared<ResourceConfig>();
    CollectedAmounts resources_;
    std::vector<Equipment> equipment_;
};

// Wood is the entry that must be missing: it is Gatherable and belongs to the resource list. Coins
// are kept, but behind the equipment.
TEST_F(CollectedLists, LootShowsScrapThenEquipmentByQualityThenTheRestButNoGatheredResource) {
    EXPECT_EQ(
        Keys(CollectedLootItems(equipment_, resources_, Resolver())),
        (std::vector<std::string>{"scrap x3", "helmet x1", "sword x1", "currency_coins x120"}));
}

// The last argument only switches the coins on or off. Scrap appears in neither result, because
// materials are shown with the loot.
TEST_F(CollectedLists, ResourcesShowOnlyGatheredOnesAndCoinsWhereTheListAsksForThem) {
    EXPECT_EQ(Keys(CollectedResourceItems(resources_, Resolver(), false)),
              (std::vector<std::string>{"wood x30"}));
    EXPECT_EQ(Keys(CollectedResourceItems(resources_, Resolver(), true)),
              (std::vector<std::string>{"currency_coins x120", "wood x30"}));
}

TEST_F(CollectedLists, AnUnknownKeyShowsLastInTheLootList) {
    // Inserted at the front so that its place behind scrap proves the material is moved ahead.
    // Coins follow it, as they do in the input.
    resources_.insert(resources_.begin(), {"mystery", 2});
    const auto loot = CollectedLootItems({}, resources_, Resolver());
    EXPECT_EQ(Keys(loot),
              (std::vector<std::string>{"scrap x3", "mystery x2", "currency_coins x120"}));
    // An entry without a config is kept with a null pointer instead of being dropped, so code that
    // draws the list must expect null here.
    EXPECT_EQ(loot[1].config, nullptr);
}

TEST(CollectedListLayout, FourEntriesAreCentredAndTheFifthScrolls) {
    EXPECT_TRUE(CentresCollectedItems(0));
    EXPECT_TRUE(CentresCollectedItems(4));
    EXPECT_FALSE(CentresCollectedItems(5));
}

class CollectedItemWidget : public ::testing::Test {
protected:
    // The amount text gets a colour that is neither white nor the bonus green before the first
    // Setup, so the test can tell a restored colour from a default one.
    CollectedItemWidget() {
        engine::RectTransform& root = scene.AddRect("Item");
        item = root.gameObject()->AddComponent<SingleCollectedItemWidget>();
        item->defaultBackground = "Sprites/Backgrounds/Default";
        item->amountText =
            scene.AddRect("Amount", &root).gameObject()->AddComponent<engine::Text>();
        item->amountText.Get()->SetColor(engine::Color(0.9F, 0.8F, 0.1F, 1.0F));
        wood->key = "wood";
    }
    ~CollectedItemWidget() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    engine::UiTestScene scene;
    SingleCollectedItemWidget* item = nullptr;
    std::shared_ptr<ResourceConfig> wood = std::make_shared<ResourceConfig>();
};

TEST_F(CollectedItemWidget, ABonusAmountIsGreenAndAPlainOneTakesTheAuthoredColourBack) {
    // An empty background falls back to the default sprite, and the scale stays zero after Setup
    // until the opening animation runs.
    item->Setup(wood, 34, true, {});
    EXPECT_EQ(item->amountText.Get()->GetText(), "x34");
    EXPECT_EQ(item->amountText.Get()->GetColor(), engine::Color(0.0F, 1.0F, 0.0F, 1.0F));
    EXPECT_EQ(item->ShownBackground(), "Sprites/Backgrounds/Default");
    EXPECT_EQ(item->ID(), "wood");
    EXPECT_EQ(item->RectTransform()->LocalScale(), engine::Vector3::zero);

    item->Setup(wood, 30, false, "Sprites/Backgrounds/Fine");  // the pooled widget reused
    // If Setup coloured only the bonus amounts, the green from the previous use would still be
    // here.
    EXPECT_EQ(item->amountText.Get()->GetColor(), engine::Color(0.9F, 0.8F, 0.1F, 1.0F));
    EXPECT_EQ(item->ShownBackground(), "Sprites/Backgrounds/Fine");
}

TEST_F(CollectedItemWidget, ItOpensOnRealTimeWhileTheGameStands) {
    item->Setup(wood, 3, false, {});
    // With the time scale at zero, an animation on scaled time would stay at its start. The scale
    // is static state, so it goes back to 1 before the test ends; otherwise later tests would run
    // with time stopped.
    engine::Time::SetTimeScale(0.0F);
    item->PlayOpenAnimation();
    scene.Run(0.3F);
    engine::Time::SetTimeScale(1.0F);
    EXPECT_EQ(item->RectTransform()->LocalScale(), engine::Vector3::one);
}

}  // namespace
}  // namespace game
