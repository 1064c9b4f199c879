/*
 * Drives the shop's purchasing service through a freshly composed rig and checks three things:
 * what is reported, in which order, and what happens to the balance. Requests go in through the
 * rig's Buy, and the outcome is read back from `heard`, the inventory, the scripted ads, the log
 * or the save data. Paid purchases raise the event before the result, while free and ad claims do
 * the reverse. Result numbers in the expected strings are the enum's integer values, with 0 for
 * success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/shop/manager/ShopManagerRig.h"

namespace game::shop_manager_test {
namespace soft_purchase {

// The reward amount is a fixed 7, unrelated to any price used here, so a test can recognise it
// when the event hands the request back.
ShopPurchase Request(PaymentTypeId kind, int price, std::string source = {}) {
    ShopPurchase purchase;
    purchase.typeId = kind;
    purchase.amount = price;
    purchase.rewardAmount = 7;
    purchase.source = std::move(source);
    return purchase;
}

// Each currency: a price equal to the balance empties it, one above is refused with the
// kind's result and nothing changes; a price of 0 needs no balance.
TEST(SoftPurchase, ACurrencyPaysDownToZeroAndOneAboveIsRefusedUntouched) {
    struct Case {
        PaymentTypeId kind;
        std::string key;
        int balance;
        int price;
        PurchaseResult result;
        // The balance expected afterwards: the remainder on success, the untouched starting
        // balance on a refusal.
        int left;
    };
    // The three key kinds share one refusal result, so they all fall to the default; coins and
    // gems each have their own. The trailing underscore is needed because `short` is a keyword.
    const auto short_ = [](PaymentTypeId kind) {
        switch (kind) {
            case PaymentTypeId::SoftCurrency:
                return PurchaseResult::NotEnoughSoftCurrency;
            case PaymentTypeId::HardCurrency:
                return PurchaseResult::NotEnoughHardCurrency;
            default:
                return PurchaseResult::NotEnoughKeys;
        }
    };
    const std::vector<std::pair<PaymentTypeId, std::string>> currencies = {
        {PaymentTypeId::SoftCurrency, "currency_coins"},
        {PaymentTypeId::HardCurrency, "currency_gems"},
        {PaymentTypeId::GoldKey, "currency_key_gold"},
        {PaymentTypeId::SilverKey, "currency_key_silver"},
        {PaymentTypeId::PlatinumKey, "currency_key_platinum"},
    };
    std::vector<Case> cases;
    // Two cases straddle the limit for each currency: 30 held against a price of 30 leaves 0, and
    // 30 held against 31 is refused with 30 left.
    for (const auto& [kind, key] : currencies) {
        cases.push_back({kind, key, 30, 30, PurchaseResult::Success, 0});
        cases.push_back({kind, key, 30, 31, short_(kind), 30});
    }
    cases.push_back(
        {PaymentTypeId::SoftCurrency, "currency_coins", 0, 0, PurchaseResult::Success, 0});
    for (const Case& c : cases) {
        // A new rig for each case keeps balances and heard entries from leaking into the next one.
        ShopManagerRig rig;
        rig.SetAmount(c.key, c.balance);
        rig.Buy(Request(c.kind, c.price), "pack");
        const std::string result = "result " + std::to_string(static_cast<int>(c.result));
        // A refusal must leave the result alone in the list, which also proves that no purchase
        // event was raised.
        const std::vector<std::string> heard = c.result == PurchaseResult::Success
                                                   ? std::vector<std::string>{"event", result}
                                                   : std::vector<std::string>{result};
        EXPECT_EQ(rig.heard, heard) << c.key << " " << c.balance << "/" << c.price;
        EXPECT_EQ(rig.Amount(c.key), c.left) << c.key << " " << c.balance << "/" << c.price;
    }
}

// A free claim reports before the event; a paid one raises the event first; the event carries
// the request.
TEST(SoftPurchase, AFreeClaimReportsBeforeItsEventAndAGemChargeAfter) {
    ShopManagerRig rig;
    // The price of 50 is there to be ignored: no balance is set up for it, yet the claim succeeds.
    rig.Buy(Request(PaymentTypeId::Free, 50), "daily_free");
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"result 0", "event"}));

    // Only `heard` is cleared. `purchased` keeps the free claim at index 0, so the gem purchase is
    // expected at index 1.
    rig.heard.clear();
    rig.SetAmount("currency_gems", 50);
    rig.Buy(Request(PaymentTypeId::HardCurrency, 50), "gem_pack");
    EXPECT_EQ(rig.heard, (std::vector<std::string>{"event", "result 0"}));
    ASSERT_EQ(rig.purchased.size(), 2u);
    EXPECT_EQ(rig.purchased[1].typeId, PaymentTypeId::HardCurrency);
    EXPECT_EQ(rig.purchased[1].rewardAmount, 7);
}

// The spend's source: the request's own, else the kind's, then ":" and the purchase id.
TEST(SoftPurchase, TheSpendNamesTheRequestsSourceOrTheKindsWithThePurchaseId) {
    struct Case {
        PaymentTypeId kind;
        std::string key;
        std::string source;
        // The full text the inventory should record, for example "shop_coins" joined with the id
        // gives "shop_coins:tier_two_coins".
        std::string spentWith;
    };
    const std::vector<Case> cases = {
        {PaymentTypeId::SoftCurrency, "currency_coins", "", "shop_coins:tier_two_coins"},
        {PaymentTypeId::SoftCurrency, "currency_coins", "shop_daily_deals",
         "shop_daily_deals:tier_two_coins"},
        {PaymentTypeId::HardCurrency, "currency_gems", "", "shop_gems:tier_two_coins"},
        {PaymentTypeId::GoldKey, "currency_key_gold", "", "shop_gold_keys:tier_two_coins"},
        {PaymentTypeId::SilverKey, "currency_key_silver", "", "shop_silver_keys:tier_two_coins"},
        {PaymentTypeId::PlatinumKey, "currency_key_platinum", "",
         "shop_platinum_keys:tier_two_coins"},
    };
    for (const Case& c : cases) {
        ShopManagerRig rig;
        // A balance of 10 covers the price of 4, so the spend goes through and leaves a source to
        // check.
        rig.SetAmount(c.key, 10);
        rig.Buy(Request(c.kind, 4, c.source), "tier_two_coins");
        // Comparing the whole list also proves that one purchase records exactly one source;
        // SetAmount has already cleared its own.
        EXPECT_EQ(rig.inventory.gainSources, std::vector<std::string>{c.spentWith}) << c.key;
    }
}

// Ads: under VIP none is shown and the claim still counts as a purchase; otherwise the result
// waits for the ad's end, and only a watched ad succeeds.
TEST(SoftPurchase, AnAdClaimWaitsForTheAdUnlessVipTakesItAtOnce) {
    ShopManagerRig vip;
    vip.premium.rewardForFree = true;
    ShopPurchase ad = Request(PaymentTypeId::RewardAd, 99);
    // For an ad claim the string value carries the placement name, which the ad service receives
    // when the ad is shown.
    ad.stringValue = "rew_shop_coins";
    vip.Buy(ad, "coins_ad");
    EXPECT_TRUE(vip.ads.placements.empty());
    // No Finish call is made here, so the result and event must both have come within Buy itself.
    EXPECT_EQ(vip.heard, (std::vector<std::string>{"result 0", "event"}));
    ASSERT_EQ(vip.purchased.size(), 1u);
    EXPECT_EQ(vip.purchased[0].typeId, PaymentTypeId::RewardAd);

    for (const bool watched : {true, false}) {
        ShopManagerRig rig;
        // The request's amount is 99 against 5 coins, so treating it as a price would either be
        // refused or change the balance.
        rig.SetAmount("currency_coins", 5);
        rig.Buy(ad, "coins_ad");
        EXPECT_EQ(rig.ads.placements, std::vector<std::string>{"rew_shop_coins"});
        EXPECT_TRUE(rig.heard.empty()) << "nothing before the ad ends";
        // Runs the callback that ScriptedAds kept from ShowRewarded. Before this the purchase is
        // still pending, and afterwards an unwatched ad yields result 4 with no event.
        rig.ads.Finish(watched);
        EXPECT_EQ(rig.heard, watched ? (std::vector<std::string>{"result 0", "event"})
                                     : (std::vector<std::string>{"result 4"}));
        EXPECT_EQ(rig.Amount("currency_coins"), 5) << "an ad's amount is never charged";
    }
}

// Kinds the shop does not charge fail at once with a logged error, so no button waits for
// ever; an absent request does nothing.
TEST(SoftPurchase, KindsTheShopCannotChargeFailLoudlyAndAnAbsentRequestDoesNothing) {
    struct Case {
        PaymentTypeId kind;
        int price;
        std::string error;
    };
    // The first four rows fail because of their kind, the last because of its price. 42 is cast in
    // to stand outside the known kinds, and its message differs from that of known kinds the shop
    // does not take.
    const std::vector<Case> cases = {
        {PaymentTypeId::Cash, 5, "Cash payment not supported in ShopManager, use StoreFacade"},
        {PaymentTypeId::Battlepass, 5, "Payment kind 8 of pack is not a shop payment"},
        {PaymentTypeId::RewardAdVip, 5, "Payment kind 9 of pack is not a shop payment"},
        {static_cast<PaymentTypeId>(42), 5, "Unknown payment kind 42 of pack"},
        {PaymentTypeId::HardCurrency, -5, "Purchase pack has the negative price -5"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so an error logged by an earlier case cannot satisfy a later
        // one, and before the rig so it also covers the rig's construction.
        engine::LogCapture log;
        ShopManagerRig rig;
        rig.SetAmount("currency_gems", 20);
        rig.Buy(Request(c.kind, c.price), "pack");
        EXPECT_EQ(rig.heard, std::vector<std::string>{"result 5"}) << c.error;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error)) << c.error;
        // For the price of -5 this rules out a credit as well as a charge: subtracting it would
        // have left 25.
        EXPECT_EQ(rig.Amount("currency_gems"), 20) << c.error;
    }
    ShopManagerRig rig;
    // Goes to the service directly because Buy takes a reference and cannot pass null. The
    // callback would leave an entry if it were called.
    rig.Purchasing().TryPurchase(nullptr, "pack",
                                 [&rig](PurchaseResult) { rig.heard.emplace_back("result"); });
    EXPECT_TRUE(rig.heard.empty());
}

// Recording the same id again adds its count and takes the later time; each is saved.
TEST(SoftPurchase, RecordingAnIdTwiceCountsBothAndKeepsTheLaterTime) {
    engine::LogCapture log;
    ShopManagerRig rig;
    rig.Purchasing().RecordPurchase("daily_gems", 1, false);
    // One hour passes between the recordings, so the stored time shows which call set it.
    rig.time.now = rig.time.now.AddSeconds(3600);
    rig.Purchasing().RecordPurchase("daily_gems", 1, true);
    ASSERT_EQ(rig.Shop().purchases.size(), 1u);
    // The reference is taken after both recordings, once the size check has shown that they share
    // one entry.
    const ShopPurchaseInfo& record = rig.Shop().purchases[0];
    EXPECT_EQ(record.purchaseCount, 2);
    EXPECT_EQ(record.purchaseTimeLong, rig.time.now.ToUnixSeconds());
    // The first call passed false and the second true, so the flag follows the repeat rather than
    // staying as first stored.
    EXPECT_TRUE(record.singlePurchase);
    EXPECT_TRUE(rig.saves.documents.contains(ShopSaveData::Type().Key()));
    // Looks for the id in the saved text itself, since the in-memory record alone would not show
    // that it was written out.
    EXPECT_NE(rig.saves.documents[ShopSaveData::Type().Key()].find("daily_gems"),
              std::string::npos);
    // The logged time belongs to the second recording: the clock's 22:13:20 plus 3600 seconds.
    EXPECT_TRUE(log.Contains("[Shop]</b> Recording purchase daily_gems on 2023-11-14 23:13:20"));
}

// No balance is set first, so the totals equal the gains. The sources are recorded exactly as
// passed, with nothing appended, unlike those of a spend.
TEST(SoftPurchase, GainsAddCoinsAndGemsWithTheirSource) {
    ShopManagerRig rig;
    rig.Purchasing().GainSoftCurrency(300, "shop_coins:tier_one");
    rig.Purchasing().GainHardCurrency(12, "shop_daily_gems");
    EXPECT_EQ(rig.Amount("currency_coins"), 300);
    EXPECT_EQ(rig.Amount("currency_gems"), 12);
    EXPECT_EQ(rig.inventory.gainSources,
              (std::vector<std::string>{"shop_coins:tier_one", "shop_daily_gems"}));
}

}  // namespace soft_purchase
}  // namespace game::shop_manager_test
