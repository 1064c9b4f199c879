/*
 * Checks which skins the shop's offer contains, which one is current, when the offer may show, and
 * when a skin may be worn. The fixture builds the two real services over the loaded skin
 * configurations and small doubles, and the tests steer them by changing the doubles' public
 * fields. After a change to the open or claimed pages, RefreshLockedSkins has to run before the
 * offer is read again; RefreshCurrentSkinConfig then moves the current skin. The equip check goes
 * through SkinsUnlockService and needs no such refresh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/SkinConfig.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "persistence/records/Resource.h"
#include "player/skins/SkinsOfferService.h"
#include "player/skins/SkinsUnlockService.h"
#include "support/FakeInventory.h"
#include "support/FakeTimeService.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Pages as the test opens and claims them.
class ListedPages : public ISkinsBattlepassFacade,
                    public ISkinsBattlepassPages,
                    public ISkinsBattlepassPageRewards {
public:
    // Both accessors return this same object, so a service that asks for pages and one that asks
    // for rewards read the same two sets.
    ISkinsBattlepassPages& Page() override { return *this; }
    ISkinsBattlepassPageRewards& PageReward() override { return *this; }
    // Throwing turns an unexpected request for screens into a test failure instead of a silent
    // default.
    ISkinsBattlepassScreens& Screens() override { throw std::logic_error("not opened here"); }
    int GetPageIndexWithSkin(SkinTypeId) override { return 0; }
    bool IsPageWithSkinUnlocked(SkinTypeId skin) override { return open.contains(skin); }
    bool IsSkinClaimed(SkinTypeId skin) override { return claimed.contains(skin); }
    bool IsAnyRewardCanBeClaimed() override { return false; }
    int GetRequiredShardAmount(SkinTypeId) override { return 10; }
    int GetAcquiredShardAmount(SkinTypeId) override { return 0; }
    std::set<SkinTypeId> open;
    std::set<SkinTypeId> claimed;
};

// Answers true for ZombieNests alone, so a service that asked about another feature would find it
// locked even while the flag is set.
class NestsUnlock : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId feature) const override {
        return unlocked && feature == FeatureTypeId::ZombieNests;
    }
    bool unlocked = true;
};

class HeldShards : public test_support::FakeInventory {
public:
    // Any key but the held one gives null, which is how a skin's shards come to be unknown to the
    // inventory.
    Resource* GetResource(const std::string& key) override {
        return key == held.Key() ? &held : nullptr;
    }
    Resource held{"SkinPuzzlePieceToxic", 3};
};

// The shipped skins on a Wednesday the offer may show on.
class SkinsOfferTest : public ::testing::Test {
protected:
    SkinsOfferTest() {
        configs.service.Load();
        configs.remote.config.skinsOfferWidgetDisplayDays = {engine::DayOfWeek::Wednesday};
        // 30 December 2026 is a Wednesday, matching the display day set above; moving the date
        // means changing that day too.
        time.now = *engine::DateTime::FromParts(2026, 12, 30);
    }
    std::vector<SkinTypeId> Offered() const {
        std::vector<SkinTypeId> offered;
        for (const auto& skin : offer.SkinConfigs()) {
            offered.push_back(skin->typeId);
        }
        return offered;
    }
    // A null current config is reported as Unknown, so a test comparing ids fails with a readable
    // value instead of dereferencing null.
    SkinTypeId Current() const {
        return offer.CurrentSkinConfig() != nullptr ? offer.CurrentSkinConfig()->typeId
                                                    : SkinTypeId::Unknown;
    }

    // Members are initialised in this order, so the doubles and configurations must stay above the
    // two services that are built from them. The constructor body, which loads the configurations,
    // runs after both services exist.
    config_test::ServiceRig configs;
    ListedPages pages;
    NestsUnlock unlocks;
    test_support::FakeTimeService time;
    HeldShards inventory;
    SkinsOfferService offer{time, configs.service, pages, unlocks};
    SkinsUnlockService unlock{configs.service, inventory, pages};
};

// Five skins are open. Cowboy drops out as claimed and Default is not offered although it is open
// and unclaimed. The remaining order, Toxic, Swimsuit, Electric, differs from the order in which
// they are listed here.
TEST_F(SkinsOfferTest, OpenUnclaimedSkinsAreOfferedInSkinOrderAndCycleFromTheSecond) {
    pages.open = {SkinTypeId::Electric, SkinTypeId::Toxic, SkinTypeId::Swimsuit, SkinTypeId::Cowboy,
                  SkinTypeId::Default};
    pages.claimed = {SkinTypeId::Cowboy};
    offer.RefreshLockedSkins();
    EXPECT_THAT(Offered(),
                ElementsAre(SkinTypeId::Toxic, SkinTypeId::Swimsuit, SkinTypeId::Electric));
    std::vector<SkinTypeId> shown;
    // The first refresh already steps past Toxic to Swimsuit; the fourth wraps round to Swimsuit
    // again after Electric and Toxic.
    for (int i = 0; i < 4; ++i) {
        offer.RefreshCurrentSkinConfig();
        shown.push_back(Current());
    }
    EXPECT_THAT(shown, ElementsAre(SkinTypeId::Swimsuit, SkinTypeId::Electric, SkinTypeId::Toxic,
                                   SkinTypeId::Swimsuit));
}

TEST_F(SkinsOfferTest, ACurrentSkinNoLongerOfferedLeadsBackToTheFirstAndOneSkinStays) {
    pages.open = {SkinTypeId::Toxic, SkinTypeId::Swimsuit};
    offer.RefreshLockedSkins();
    offer.RefreshCurrentSkinConfig();
    EXPECT_EQ(Current(), SkinTypeId::Swimsuit);
    // Claiming the current skin removes it at the next RefreshLockedSkins. The step after that has
    // no place to continue from and lands on Toxic, now the only entry, where further refreshes
    // and a roll both stay.
    pages.claimed = {SkinTypeId::Swimsuit};
    offer.RefreshLockedSkins();
    offer.RefreshCurrentSkinConfig();
    EXPECT_EQ(Current(), SkinTypeId::Toxic);
    offer.RefreshCurrentSkinConfig();
    EXPECT_EQ(Current(), SkinTypeId::Toxic);
    offer.RollCurrentSkinConfig();
    EXPECT_EQ(Current(), SkinTypeId::Toxic);
    pages.open.clear();
    offer.RefreshLockedSkins();
    EXPECT_TRUE(offer.IsNoAvailableSkins());
}

// Each refused case differs from "all met" in exactly one condition, so a failure points at that
// condition. No page is open here, yet the first case is expected to show: the check does not
// depend on the list of offered skins.
TEST_F(SkinsOfferTest, TheOfferShowsOnlyOnANamedDayWithNestsUnlockedAndPreviewsBuilt) {
    const struct {
        const char* name;
        bool nests;
        bool disabled;
        std::vector<engine::DayOfWeek> days;
        int previews;
        bool shown;
    } cases[] = {
        {"all met", true, false, {engine::DayOfWeek::Wednesday}, 2, true},
        {"no display days", true, false, {}, 2, false},
        {"another day", true, false, {engine::DayOfWeek::Monday}, 2, false},
        {"nests locked", false, false, {engine::DayOfWeek::Wednesday}, 2, false},
        {"remotely disabled", true, true, {engine::DayOfWeek::Wednesday}, 2, false},
        {"no previews", true, false, {engine::DayOfWeek::Wednesday}, 0, false},
    };
    for (const auto& c : cases) {
        // All three settings are written again for every case, so nothing carries over from the
        // case before.
        unlocks.unlocked = c.nests;
        configs.remote.config.disableShopSkinsOffer = c.disabled;
        configs.remote.config.skinsOfferWidgetDisplayDays = c.days;
        EXPECT_EQ(offer.CanBeDisplayed(c.previews), c.shown) << c.name;
    }
}

// Toxic passes with 3 shards held while the pages state a requirement of 10, so the amount does
// not decide. Fire is claimed as well, but the inventory returns null for its shards.
TEST_F(SkinsOfferTest, ASkinMayBeWornOnceClaimedWithItsShardsKnownToTheInventory) {
    EXPECT_FALSE(unlock.CanBeEquipped(SkinTypeId::Toxic)) << "not claimed";
    pages.claimed = {SkinTypeId::Toxic, SkinTypeId::Fire};
    EXPECT_TRUE(unlock.CanBeEquipped(SkinTypeId::Toxic));
    EXPECT_FALSE(unlock.CanBeEquipped(SkinTypeId::Fire)) << "its shards are not in the inventory";
}

}  // namespace
}  // namespace game
