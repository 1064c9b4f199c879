/*
 * Checks the price panel's rules as plain functions and the upgraded dialog as a live object in
 * the rig's scene. The price tests feed tables of cases to the panel height and to the choice of
 * the missing resource to help with. The dialog test follows one path: setup with two levels,
 * opening on the old one, an animation marker that switches to the new one, and a timed close
 * driven by Process.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "config/records/SourceType.h"
#include "engine/ui/Text.h"
#include "hub/tool/ToolUpgradePrice.h"
#include "hub/tool/WeaponUpgradeAnimEvents.h"
#include "tests/hub/tool/ToolRig.h"

namespace tool_test {
namespace {

namespace price = tool_upgrade_price;

TEST(ToolUpgradePriceTest, ThePanelGrowsPerEntryPastTheSecondUpToItsLimit) {
    struct Case {
        float designed;
        std::size_t entries;
        float height;
    };
    // Each entry past the second adds 85: three give 300 + 85 = 385, four give 470. Twenty would
    // give 1830 and stop at 1000, yet a panel designed at 1200 keeps its height, so the limit
    // never shrinks it.
    for (const Case& c : {Case{300, 0, 300}, Case{300, 2, 300}, Case{300, 3, 385},
                          Case{300, 4, 470}, Case{300, 20, 1000}, Case{1200, 4, 1200}}) {
        SCOPED_TRACE(::testing::Message() << c.designed << " with " << c.entries);
        EXPECT_EQ(price::PanelHeight(c.designed, c.entries), c.height);
    }
}

TEST(ToolUpgradePriceTest, HelpGoesToAnUntradeableMissingResourceBeforeATradeableOne) {
    // Every entry costs 10, so holding 9 still counts as missing.
    auto resource = [](const std::string& key, SourceType source) {
        auto config = std::make_shared<ResourceBaseConfig>();
        config->key = key;
        config->sourceType = source;
        return UpgradeResources{engine::AssetRef<ResourceBaseConfig>(key, config), 10};
    };
    // Gas has both source flags and counts as tradeable. It stands before Wood, so offering Wood
    // when all are missing proves that the kind outranks the position; between Gas and Oil the
    // earlier entry wins.
    const std::vector<UpgradeResources> cost = {
        resource("Gas", SourceType::Tradeable | SourceType::Gatherable),
        resource("Wood", SourceType::Gatherable), resource("Oil", SourceType::Tradeable)};
    struct Case {
        std::map<std::string, int> held;
        std::optional<std::string> offered;
        bool trade;
    };
    const Case cases[] = {
        {{{"Gas", 0}, {"Wood", 0}, {"Oil", 0}}, "Wood", false},  // get-more for the other
        {{{"Gas", 0}, {"Wood", 10}, {"Oil", 0}}, "Gas", true},   // only tradeable: trade
        {{{"Gas", 10}, {"Wood", 10}, {"Oil", 9}}, "Oil", true},
        {{{"Gas", 10}, {"Wood", 10}, {"Oil", 10}}, std::nullopt, false},  // neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offered.value_or("none"));
        // The lookup uses at(), which throws on an absent key, so each case has to list all three
        // resources.
        const auto offered =
            price::ResourceToOffer(cost, [&](const std::string& key) { return c.held.at(key); });
        ASSERT_EQ(offered.has_value(), c.offered.has_value());
        if (offered) {
            EXPECT_EQ(offered->resource.Get()->key, *c.offered);
            EXPECT_EQ(offered->amount, 10) << "the full amount of the entry";
            EXPECT_EQ(price::IsTradeable(*offered), c.trade);
        }
    }
    EXPECT_EQ(price::RewardAdIdentifier(6, "Gas"), "bt_6_Gas");
}

using UpgradedDialogTest = ToolRig;

TEST_F(UpgradedDialogTest, ItOpensOnTheOldLevelSwitchesOnTheClipsMarkerAndClosesLater) {
    // Entry k has damage 10 k, which gives the 30 and 40 expected for levels 3 and 4.
    Levels(6);
    SaveLevel(4);
    texts.texts["LEVEL_INDEX"] = "Level {1}";

    dialog->Setup(3, 4);
    ui.OpenDialog(*dialog, {});
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->titleLevel->GetText(), "Level 3");
    EXPECT_EQ(dialog->oldDamage->GetText(), "30");
    EXPECT_FALSE(dialog->Switched());

    // Another marker name is reported as not handled and leaves the old level on show.
    EXPECT_FALSE(events->OnAnimationEvent({0.5F, "SoundEvent2D", ""}));
    EXPECT_TRUE(events->OnAnimationEvent({1.0F, "OnUpgradeEvent", ""}));
    EXPECT_TRUE(dialog->Switched());
    EXPECT_EQ(dialog->titleLevel->GetText(), "Level 4");
    EXPECT_EQ(dialog->newDamage->GetText(), "40");
    for (int frame = 0; frame < 20; ++frame) {
        dialog->Process(0.17F);  // 3.4 s
    }
    EXPECT_TRUE(dialog->IsActive());
    // 3.4 s plus 0.11 s is 3.51 s, just past the delay, so the check doesn't hang on an exact
    // floating-point sum.
    dialog->Process(0.11F);
    EXPECT_FALSE(dialog->IsActive()) << "3.5 s after the switch";

    // A new opening drops a close still pending from the last one.
    ui.OpenDialog(*dialog, {});
    events->OnUpgradeEvent();
    // 3.0 s of the 3.5 s pass before the dialog is closed and reopened. A close left pending would
    // fire during the next 1.0 s step.
    dialog->Process(3.0F);
    ui.CloseDialog(*dialog, {});
    ui.OpenDialog(*dialog, {});
    dialog->Process(1.0F);
    EXPECT_TRUE(dialog->IsActive());
}

}  // namespace
}  // namespace tool_test
