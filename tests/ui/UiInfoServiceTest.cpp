/*
 * Checks a fixed table that gives UI classes an address and a display order. One test looks
 * classes up by template argument and by object, including a class with an empty address and one
 * without a row. The other pins down the table as a whole: its size, both ends, sampled rows and
 * the number of rows that have an address.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "ui/core/UiInfoService.h"
#include "ui/hud/GameplayDialog.h"

namespace game {

// Stand-ins with the names of real UI classes of other parts of the game (not linked here).
class ZombieNestsAreaWidget {};
// The virtual destructor makes the class polymorphic, so typeid on a reference gives the run-time
// class; the lookup through asBase depends on it.
class TraderDialog {
public:
    virtual ~TraderDialog() = default;
};
class TrainDialog : public TraderDialog {};

namespace {

// Its qualified name includes the anonymous namespace, as the error text below shows, so it
// matches no row.
class NotInTheTable {};

TEST(UiInfoService, LooksUpAddressesAndOrdersOfExactClasses) {
    const UiInfoService table;
    // This class has three rows. The lookup answers with the one ending in _1, while index 29 in
    // the other test holds the one ending in _3.
    EXPECT_EQ(table.GetUiElementAddress<ZombieNestsAreaWidget>(), "ZombieNestsAreaWidget_1");
    EXPECT_EQ(table.GetUiElementOrder<ZombieNestsAreaWidget>(), 27);
    // An empty address is a valid answer for a class that has a row; it does not throw.
    EXPECT_EQ(table.GetUiElementAddress<GameplayDialog>(), "");
    // Without a row the order is simply 0, whereas asking for the address of the same class
    // throws.
    EXPECT_EQ(table.GetUiElementOrder<NotInTheTable>(), 0);
    EXPECT_EQ(table.GetUiElementOrder<TraderDialog>(), 52);

    const TrainDialog train;
    const TraderDialog& asBase = train;
    EXPECT_EQ(table.GetUiElementOrder(asBase), 53);  // the run-time class, not the base's row

    try {
        table.GetUiElementAddress<NotInTheTable>();
        // Reached only if nothing was thrown; otherwise control is already in the handler, where
        // the message is compared.
        FAIL() << "no row, no address";
    } catch (const NotSupportedError& error) {
        EXPECT_STREQ(
            error.what(),
            "Window address for game::(anonymous namespace)::NotInTheTable is not defined");
    }
}

TEST(UiInfoService, HoldsEveryRowInDisplayOrder) {
    const UiInfoService table;
    const auto& rows = table.Infos();
    ASSERT_EQ(rows.size(), 139u);
    EXPECT_EQ(rows.front(), UiElementInfo("game::GameplayFade", ""));
    EXPECT_EQ(rows.back(), UiElementInfo("game::SupportDialog", ""));
    struct Row {
        int index;
        const char* type;
        const char* address;
    };
    const Row samples[] = {
        {24, "game::GameplayDialog", ""},
        {26, "game::ZombieNestsObjectiveDialog", "ZombieNestsObjectiveDialog"},
        {29, "game::ZombieNestsAreaWidget", "ZombieNestsAreaWidget_3"},
        {68, "game::ShopDialog", ""},
        {73, "game::ResourceInfoDialog", "Assets/Prefabs/Dialogs/ResourceInfoDialog.prefab"},
        {90, "game::RaceEventJoinDialog", ""},
        {91, "game::SkinsDialog", "SkinsDialog"},
        {126, "game::ZombieNestsCpBalanceRewardDialog", "ZombieNestsCpBalanceRewardDialog"},
        {127, "game::ResourceFlightDialog", ""},
        {135, "game::FailDialog", "FailDialog"},
        {136, "game::ExistingAccountDialog", "ExistingAccountDialog"},
    };
    for (const Row& row : samples) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(rows[static_cast<std::size_t>(row.index)], UiElementInfo(row.type, row.address));
    }
    int addressed = 0;
    // Hash and equality must both take in the address. By type alone the three nest-area rows
    // would become one, leaving at most 137 entries.
    std::unordered_set<UiElementInfo> distinct;
    for (const UiElementInfo& info : rows) {
        addressed += info.Address().empty() ? 0 : 1;
        distinct.insert(info);
    }
    // The remaining 88 of the 139 rows have an empty address.
    EXPECT_EQ(addressed, 51);
    EXPECT_EQ(distinct.size(), 139u);  // the three nest-area rows differ by address
    EXPECT_EQ(UiElementInfo(), UiElementInfo("", ""));
    // Addresses are compared with regard to case.
    EXPECT_NE(UiElementInfo("game::A", "x"), UiElementInfo("game::A", "X"));
}

}  // namespace
}  // namespace game
