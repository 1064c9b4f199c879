/*
 * Tests how reward packs are shown: the pack tile with its tooltip, and the combat-power tile with
 * its two backgrounds. The reward service is replaced by one that returns fixed sprite names, so
 * the tests can tell by name which picture went where. Objects are built inside a dormant scope,
 * get their fields assigned, and are then injected from a child container that holds the services
 * bound by the fixture. The tooltip is tested both through its tile and with packs given to it
 * directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/records/ItemPacks.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/RewardPack.h"
#include "economy/ui/RewardPackTooltip.h"
#include "economy/ui/RewardPackWidget.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/hub/IIdleCoinsCalculator.h"
#include "foundation/utils/EnumInfo.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/RecordingRewards.h"
#include "tests/ui/UiFixture.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/TooltipWidget.h"

namespace game::testing {
namespace {

// Every pack reads as 12000 of its icon on a "Frame" background.
class ParsedRewards : public test_support::RecordingRewards {
public:
    // Only the amount comes from the pack. The icon and background names are the same for each
    // pack, so a test can recognise the sprites by them.
    CustomItemData ParseReward(const ItemPack& pack) override {
        return {"", pack.amount, "Icon", "Frame"};
    }
};

struct TenCoinsPerSecond : IIdleCoinsCalculator {
    // A plain product that is easy to follow: 60 seconds give 600 coins.
    int CalculateIdleCoinsLoot(int seconds) override { return seconds * 10; }
};

class RewardPackWidgetTest : public UiFixture {
protected:
    RewardPackWidgetTest() {
        // The tests below compare bare keys such as currency_coins_NAME, so nothing may be put in
        // front of an untranslated text.
        uiTexts.untranslatedPrefix = "";
        // Bound in a child container, which leaves the fixture's own container as it was, and
        // built before anything is injected from it.
        child->Bind<IConfigsService>().FromInstance(configs.service);
        child->Bind<IRewardService>().FromInstance(rewards);
        child->Bind<IIdleCoinsCalculator>().FromInstance(idleCoins);
        child->Build();
        // Held until the constructor ends, so the fields are assigned and the services injected
        // before the scope is released.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Pack");
        // Sits on the same object as the tile: the tests call Setup on the tile and then read the
        // label and info from this tooltip.
        tooltip = rect.gameObject()->AddComponent<RewardPackTooltip>();
        widget = rect.gameObject()->AddComponent<RewardPackWidget>();
        widget->icon = scene.AddRect("Icon", &rect).gameObject()->AddComponent<engine::Image>();
        widget->background =
            scene.AddRect("Background", &rect).gameObject()->AddComponent<engine::Image>();
        widget->amountText =
            scene.AddRect("Amount", &rect).gameObject()->AddComponent<engine::Text>();
        // Comes after both components are on the object, so one call serves the tile and the
        // tooltip.
        child->Instantiator().InjectGameObject(*rect.gameObject());
    }
    std::shared_ptr<ResourceConfig> Resource(const std::string& key) {
        auto config = std::make_shared<ResourceConfig>();
        config->key = key;
        // Derived from the key, Wood giving Wood_NAME, so a label in a test can be traced back to
        // its resource.
        config->displayName = key + "_NAME";
        return config;
    }
    ResourcePack Pack(const std::string& key, int amount) {
        ResourcePack pack;
        pack.resource = engine::AssetRef<ResourceBaseConfig>(key, Resource(key));
        pack.amount = amount;
        return pack;
    }

    config_test::ServiceRig configs;
    ParsedRewards rewards;
    TenCoinsPerSecond idleCoins;
    // Declared after the services bound into it, so it is destroyed before them.
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    RewardPackTooltip* tooltip = nullptr;
    RewardPackWidget* widget = nullptr;
};

TEST_F(RewardPackWidgetTest, ATileShowsItsPackAndAlignsResourceAmountsByKey) {
    struct Case {
        std::string key;
        engine::TextAlignment alignment;
    };
    // One tile takes all three packs in turn. The step from CharmBook to currency_coins shows that
    // the alignment is set again by each resource setup and not kept from the last one.
    for (const Case& c : {Case{"Battery", engine::TextAlignment::Bottom},
                          Case{"CharmBook", engine::TextAlignment::Bottom},
                          Case{"currency_coins", engine::TextAlignment::BottomRight}}) {
        widget->Setup(Pack(c.key, 12000));
        EXPECT_EQ(widget->amountText->alignment, c.alignment) << c.key;
        // This tile writes the amount in full, unlike the combat-power tile, which shortens 12345
        // to 12.3K.
        EXPECT_EQ(widget->amountText->GetText(), "12000");
        EXPECT_EQ(widget->background->GetSprite()->name, "Frame");
    }
    // None of the resource cases gives Top, so finding it afterwards shows that the equipment
    // setup left the alignment alone.
    widget->amountText->alignment = engine::TextAlignment::Top;
    widget->overrideBackground = true;
    // Cleared so that a background set in spite of the override would show as a sprite that is not
    // null.
    widget->background->SetSprite(nullptr);
    EquipmentPack equipment;
    equipment.amount = 1;
    widget->Setup(equipment);
    EXPECT_EQ(widget->amountText->alignment, engine::TextAlignment::Top) << "equipment keeps it";
    EXPECT_EQ(widget->background->GetSprite(), nullptr) << "the template's background stays";
}

TEST_F(RewardPackWidgetTest, TheTooltipNamesAndExplainsEachKindOfPack) {
    widget->Setup(Pack("currency_coins", 12000));
    EXPECT_EQ(tooltip->GetLabelString(), "currency_coins_NAME");
    EXPECT_EQ(tooltip->GetInfoString(), "SOFT_CURRENCY_INFO");
    widget->Setup(Pack("Wood", 12000));
    EXPECT_EQ(tooltip->GetInfoString(), "RESOURCE_TOOLTIP") << "no info key: the default info";

    IdleLootPack idle;
    idle.seconds = 60;
    // From here on the packs go straight to the tooltip, without passing through the tile.
    tooltip->Setup(&idle);
    EXPECT_EQ(tooltip->GetInfoString(), "RESOURCE_TOOLTIP");
    RandomMaterialPack scrap;
    tooltip->Setup(&scrap);
    EXPECT_EQ(tooltip->GetLabelString(), "RANDOM_SCRAP");
    EXPECT_EQ(tooltip->GetInfoString(), "RANDOM_SCRAP_INFO");
    RandomEquipmentPack random;
    // The grade decides the label: Powerful leads to RANDOM_POWERFUL_EQUIPMENT_KEY.
    random.qualityGrade.quality = ItemQuality::Powerful;
    tooltip->Setup(&random);
    EXPECT_EQ(tooltip->GetLabelString(), "RANDOM_POWERFUL_EQUIPMENT_KEY");
}

TEST_F(RewardPackWidgetTest, AQualityOutsideTheGradesGivesAnEmptyLabelAndALogLine) {
    engine::LogCapture log;
    RandomEquipmentPack random;
    // The cast forces in a value that the tooltip has no label for; the same number must come back
    // in the log line.
    random.qualityGrade.quality = static_cast<ItemQuality>(42);
    tooltip->Setup(&random);
    EXPECT_EQ(tooltip->GetLabelString(), "");
    EXPECT_TRUE(log.Contains("Quality grade 42 not handled"));
}

// The combat-power tile: its pack's icon and short amount, on the rarity background for
// equipment and materials, on the plain one for resources and idle loot; a pack of no known
// type leaves the backgrounds as they were.
TEST_F(RewardPackWidgetTest, ACombatPowerTileTakesTheRarityBackgroundForItemsAndMaterialsOnly) {
    // Declared outside the block because the tile is used after the dormant scope inside it has
    // ended.
    CombatPowerRewardWidget* power = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Power");
        power = rect.gameObject()->AddComponent<CombatPowerRewardWidget>();
        power->icon = scene.AddRect("Icon", &rect).gameObject()->AddComponent<engine::Image>();
        power->amountText =
            scene.AddRect("Amount", &rect).gameObject()->AddComponent<engine::Text>();
        power->defaultBackground = scene.AddRect("Plain", &rect).gameObject();
        power->rarityBackground =
            scene.AddRect("Rarity", &rect).gameObject()->AddComponent<engine::Image>();
        child->Instantiator().InjectGameObject(*rect.gameObject());
    }
    struct Case {
        RewardType type;
        int amount;
        std::string text;
        bool rarity;
    };
    // 9999 and 10000 stand on either side of the short number form. The last row must be a type
    // with the rarity background, because the check of the unknown type below starts from what
    // that row leaves.
    for (const Case& c : {Case{RewardType::Resource, 9999, "9999", false},
                          Case{RewardType::Equipment, 12345, "12.3K", true},
                          Case{RewardType::IdleLoot, 10000, "10.0K", false},
                          Case{RewardType::RandomMaterial, 3, "3", true},
                          Case{RewardType::RandomEquipment, 1, "1", true}}) {
        RewardPack pack;
        pack.rewardType = c.type;
        pack.amount = c.amount;
        power->Setup(pack);
        const std::string type = EnumText(c.type);
        EXPECT_EQ(power->amountText->GetText(), c.text) << type;
        ASSERT_NE(power->icon->GetSprite(), nullptr) << type;
        EXPECT_EQ(power->icon->GetSprite()->name, "Icon") << type;
        // The rarity picture is set for all five types; the type only decides which of the two
        // background objects is active, and exactly one of them is.
        EXPECT_EQ(power->rarityBackground->GetSprite()->name, "Frame") << type;
        EXPECT_EQ(power->rarityBackground->gameObject()->ActiveSelf(), c.rarity) << type;
        EXPECT_EQ(power->defaultBackground->ActiveSelf(), !c.rarity) << type;
    }
    engine::LogCapture log;
    RewardPack unknown;
    // The RandomEquipment row left the rarity background on and the plain one off, and a type with
    // no case must not change either.
    unknown.rewardType = static_cast<RewardType>(9);
    power->Setup(unknown);
    EXPECT_TRUE(log.Contains("not implemented"));
    EXPECT_TRUE(power->rarityBackground->gameObject()->ActiveSelf()) << "as the last pack left it";
    EXPECT_FALSE(power->defaultBackground->ActiveSelf());
}

TEST_F(RewardPackWidgetTest, ADisabledTooltipIgnoresTaps) {
    auto& informational =
        MakeDialog<InformationalDialog>("Informational", false, DialogType::Popup);
    informational.gameObject()->SetActive(true);
    TooltipWidget* panel = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Tooltip");
        panel = rect.gameObject()->AddComponent<TooltipWidget>();
        child->Instantiator().InjectGameObject(*rect.gameObject());
    }
    panel->tooltipLabelText = scene.AddRect("Label", panel->GetRectTransform())
                                  .gameObject()
                                  ->AddComponent<engine::Text>();
    // A tap on the tile writes its label into the panel held by the informational dialog, so the
    // panel is attached before the first tap.
    informational.tooltip = panel;
    widget->Setup(Pack("currency_coins", 5));
    // The disabled tap is tried first, while the panel has no text. The second tap then fills it,
    // which shows that the wiring works and that only the switch held the first one back.
    tooltip->Enable(false);
    tooltip->ForceClick();
    EXPECT_EQ(panel->tooltipLabelText->GetText(), "");
    tooltip->Enable(true);
    tooltip->ForceClick();
    EXPECT_EQ(panel->tooltipLabelText->GetText(), "currency_coins_NAME");
}

}  // namespace
}  // namespace game::testing
