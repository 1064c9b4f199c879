/*
 * Buys products through the whole store on a StoreRig and checks what was granted, recorded,
 * acknowledged and announced. A successful cash purchase goes from the account refresh to the
 * platform, then to the product's handler, the shop record and the acknowledgement; the failure
 * tests stop it at one of these steps and check that nothing later happened. The rig's fakes hold
 * the state that the tests arrange and read back. Purchases run as tasks, so a test that calls
 * Purchase or raises a scene event itself must call Drain before it looks at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "persistence/records/ShopSaveData.h"
#include "tests/shop/store/StoreRig.h"

namespace game::store_test {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Payment type 0 makes this a free product, and type 72 is SkinsBattlepass_Outfit_03.
const ExtraProduct kFreeOutfit{"Product Free Outfit", R"({"type": 72, "paymentTypeId": 0})"};
// A product type no shipped record sells.
const ExtraProduct kSoftPack{"Product Soft Pack", R"({"type": 66, "paymentTypeId": 2})"};

// The order the log and the listeners saw: handler grant, record, callback, event.
TEST(StorePurchase, AFreeProductIsGrantedAtOnceEachTimeUnderItsFreeName) {
    StoreRig rig({kFreeOutfit});
    rig.Initialize();
    LogCapture log;
    std::vector<std::string> order;
    rig.store.Purchaser().OnPurchased().Subscribe(
        [&](StoreProductTypeId) { order.push_back("event"); });
    EXPECT_FALSE(rig.store.IsPurchased(StoreProductTypeId::SkinsBattlepass_Outfit_03));
    rig.store.Purchase(StoreProductTypeId::SkinsBattlepass_Outfit_03, [&](PurchaseResult result) {
        // Reading the log inside the callback is what proves the order: the record line must
        // already be there when the buyer is told.
        order.push_back(log.Contains("Recording purchase SkinsBattlepass_Outfit_03_free on ")
                            ? "callback after record"
                            : "callback before record");
        EXPECT_EQ(result, PurchaseResult::Success);
        // The pending state is cleared before the callback runs, so a callback could start another
        // purchase.
        EXPECT_FALSE(rig.store.IsPurchasePending());
    });
    rig.Drain();
    EXPECT_EQ(order, (std::vector<std::string>{"callback after record", "event"}));
    EXPECT_TRUE(rig.store.IsPurchased(StoreProductTypeId::SkinsBattlepass_Outfit_03));

    EXPECT_EQ(rig.Buy(StoreProductTypeId::SkinsBattlepass_Outfit_03),
              std::vector<PurchaseResult>{PurchaseResult::Success});
    // A free purchase is recorded under its type name with "_free" added, not under a store
    // identifier, and the second one raises the count of the same record.
    const ShopPurchaseInfo* record = rig.Shop().FindPurchase("SkinsBattlepass_Outfit_03_free");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->purchaseCount, 2);
    // A free product must not reach the platform, nor mark the player as someone who has paid
    // cash.
    EXPECT_TRUE(rig.platform.asked.empty());
    EXPECT_FALSE(rig.Shop().HasPurchasedForCash());
}

TEST(StorePurchase, AGemPackIsDoubledUntilItIsOwned) {
    StoreRig rig;
    rig.Initialize();
    EXPECT_EQ(rig.Buy(StoreProductTypeId::Gems_03),
              std::vector<PurchaseResult>{PurchaseResult::Success});
    // The pack holds 1200 gems. The first purchase is doubled to 2400, and the second adds the
    // plain 1200, making 3600.
    EXPECT_EQ(rig.Gems(), 2400);
    rig.Buy(StoreProductTypeId::Gems_03);
    EXPECT_EQ(rig.Gems(), 3600);
    EXPECT_EQ(rig.inventory.gainSources.back(), "shop_cash:com.dunmarrow.game.gems_3");
    EXPECT_EQ(rig.platform.acknowledged, (std::vector<std::string>{"tx-1", "tx-2"}));
    EXPECT_EQ(rig.purchased, (std::vector<StoreProductTypeId>{StoreProductTypeId::Gems_03,
                                                              StoreProductTypeId::Gems_03}));
    EXPECT_TRUE(rig.saves.documents.contains("ShopSaveData"));
    EXPECT_TRUE(rig.Shop().HasPurchasedForCash());

    // The doubling depends on the recorded count, so resetting it makes the next purchase a first
    // one again, worth 2400.
    rig.store.Saves().ResetPurchaseCount(StoreProductTypeId::Gems_03);
    rig.Buy(StoreProductTypeId::Gems_03);
    EXPECT_EQ(rig.Gems(), 3600 + 2400);
}

// Nothing paid or refused is granted, recorded or acknowledged, and the store is free again.
TEST(StorePurchase, APurchaseThatDoesNotCompleteEndsInAnErrorAndClearsThePending) {
    // These are the ways a platform purchase can end without being validated; the buyer gets the
    // same PurchaseError for each.
    const PlatformPurchaseStatus ends[] = {
        PlatformPurchaseStatus::Cancelled, PlatformPurchaseStatus::Failed,
        PlatformPurchaseStatus::Deferred, PlatformPurchaseStatus::Refused};
    for (const PlatformPurchaseStatus end : ends) {
        SCOPED_TRACE(static_cast<int>(end));
        // A new rig for each status, so that a purchase left pending by one could not hide in the
        // next.
        StoreRig rig;
        rig.Initialize();
        rig.platform.status = end;
        EXPECT_EQ(rig.Buy(StoreProductTypeId::Gems_01),
                  std::vector<PurchaseResult>{PurchaseResult::PurchaseError});
        EXPECT_FALSE(rig.store.IsPurchasePending());
        EXPECT_EQ(rig.Gems(), 0);
        EXPECT_TRUE(rig.Shop().purchases.empty());
        EXPECT_TRUE(rig.platform.acknowledged.empty());
        EXPECT_TRUE(rig.purchased.empty());
    }
}

TEST(StorePurchase, ACashPurchaseIsPendingUntilBillingAnswers) {
    StoreRig rig;
    rig.Initialize();
    // With an answer source in place, the platform's reply stays open until the test completes it.
    rig.platform.answer.emplace();
    std::vector<PurchaseResult> heard;
    rig.store.Purchase(StoreProductTypeId::Gems_01,
                       [&](PurchaseResult result) { heard.push_back(result); });
    // Draining runs everything that can run, so what is still pending afterwards is waiting for
    // billing alone.
    rig.Drain();
    EXPECT_TRUE(rig.store.IsPurchasePending());
    PlatformPurchaseResult paid;
    paid.status = PlatformPurchaseStatus::Validated;
    paid.purchase = {"com.dunmarrow.game.gems_1", "tx-9", ""};
    ASSERT_TRUE(rig.platform.answer->TrySetResult(paid));
    rig.Drain();
    EXPECT_FALSE(rig.store.IsPurchasePending());
    EXPECT_EQ(heard, std::vector<PurchaseResult>{PurchaseResult::Success});
    EXPECT_EQ(rig.Gems(), 160);
}

// The bank being bought is paid out even when another is selected, then it is gone.
TEST(StorePurchase, APiggyBankPaysOutTheBankBeingBought) {
    StoreRig rig;
    rig.Initialize();
    FakePiggyBanks& banks = rig.nests.piggyBanks;
    // The two banks hold different amounts so that the total shows which one was paid: bank 2
    // gives 300 + 50 bonus = 350, while the selected bank 1 would give 150.
    banks.banks = {{.number = 1, .collectedMutagen = 100}, {.number = 2, .collectedMutagen = 300}};
    banks.selected = 1;
    banks.inProgress = 2;
    banks.bonus = 50;
    EXPECT_EQ(rig.Buy(StoreProductTypeId::PiggyBank_02),
              std::vector<PurchaseResult>{PurchaseResult::Success});
    EXPECT_EQ(rig.inventory.Amount("Mutagen"), 350);
    EXPECT_EQ(rig.inventory.gainSources.back(), "piggy_bank");
    ASSERT_EQ(banks.banks.size(), 1U);
    EXPECT_EQ(banks.banks[0].number, 1);
    // The marker returns to 0 after the payout, so a later purchase cannot point at the bank that
    // is gone.
    EXPECT_EQ(banks.inProgress, 0);
}

// A piggy-bank purchase granted at a later start pays the bank its request carried, whatever is
// being bought now; a bank gone since is refused and nothing is recorded or closed.
TEST(StorePurchase, AnOpenPiggyBankPurchasePaysTheBankItsRequestCarried) {
    struct Case {
        const char* payload;
        int inProgress;
        int mutagen;
        std::vector<int> banksLeft;
    };
    // Payload "2" wins over the bank in progress and pays 300. An empty or unreadable payload
    // falls back to the bank in progress: bank 1 pays 100, bank 2 pays 300. "9" is a readable
    // number with no such bank, so it is refused rather than replaced by the one in progress.
    for (const Case& c : {Case{"2", 1, 300, {1}}, Case{"", 1, 100, {2}},
                          Case{"not-a-bank", 2, 300, {1}}, Case{"9", 1, 0, {1, 2}}}) {
        StoreRig rig;
        // The open purchase has to be in place before Initialize and the scene event, which
        // together lead to its grant.
        rig.platform.open = {{"com.dunmarrow.game.piggy_bank_2", "tx-open", c.payload}};
        FakePiggyBanks& banks = rig.nests.piggyBanks;
        banks.banks = {{.number = 1, .collectedMutagen = 100},
                       {.number = 2, .collectedMutagen = 300}};
        banks.inProgress = c.inProgress;
        rig.scenes.sceneName = "CampHub";
        LogCapture log;
        rig.Initialize();
        rig.scenes.finished.Raise();
        rig.Drain();
        EXPECT_EQ(rig.inventory.Amount("Mutagen"), c.mutagen) << c.payload;
        std::vector<int> left;
        for (const ZombieNestsPiggyBankData& bank : banks.banks) {
            left.push_back(bank.number);
        }
        EXPECT_EQ(left, c.banksLeft) << c.payload;
        // An expected amount of 0 marks the refused case. There the record and the acknowledgement
        // must both be missing, so the paid purchase remains open.
        const bool refused = c.mutagen == 0;
        EXPECT_EQ(rig.Shop().purchases.empty(), refused) << c.payload;
        EXPECT_EQ(rig.platform.acknowledged.empty(), refused) << c.payload;
        EXPECT_EQ(log.Contains(LogLevel::Error, "No piggy bank to purchase"), refused) << c.payload;
    }
}

// The request of a piggy bank carries the bank being bought.
TEST(StorePurchase, APiggyBankRequestCarriesTheBankBeingBought) {
    StoreRig rig;
    rig.Initialize();
    FakePiggyBanks& banks = rig.nests.piggyBanks;
    banks.banks = {{.number = 1, .collectedMutagen = 100}, {.number = 2, .collectedMutagen = 300}};
    // Bank 2 is marked before buying, because the payload is built when the request is made.
    banks.inProgress = 2;
    rig.Buy(StoreProductTypeId::PiggyBank_02);
    EXPECT_EQ(rig.platform.payloads, std::vector<std::string>{"2"});
}

TEST(StorePurchase, AThrowingHandlerRecordsNothingAndAnswersWithAnError) {
    StoreRig rig;
    rig.Initialize();
    LogCapture log;
    // The rig has no piggy bank here, so the handler throws after the platform has already
    // validated the purchase.
    EXPECT_EQ(rig.Buy(StoreProductTypeId::PiggyBank_01),
              std::vector<PurchaseResult>{PurchaseResult::PurchaseError});
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "PiggyBankPurchaseHandler: No piggy bank to purchase"));
    // The record and the acknowledgement come after the handler, so its exception skips both and
    // the purchase is not closed without a grant.
    EXPECT_TRUE(rig.Shop().purchases.empty());
    EXPECT_TRUE(rig.platform.acknowledged.empty());
    EXPECT_FALSE(rig.store.IsPurchasePending());
    EXPECT_TRUE(rig.purchased.empty());
}

TEST(StorePurchase, BeforeTheServerTimeACashPurchaseIsRefusedUnpaid) {
    StoreRig rig;
    rig.Initialize();
    // Switched off after Initialize, so only the purchase itself meets the missing server time.
    rig.time.serverTimeReceived = false;
    LogCapture log;
    EXPECT_EQ(rig.Buy(StoreProductTypeId::Gems_01),
              std::vector<PurchaseResult>{PurchaseResult::PurchaseError});
    // The refusal must come before the platform is asked; otherwise the player would pay for
    // something that is then not granted.
    EXPECT_TRUE(rig.platform.asked.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the server time is not known yet"));
}

TEST(StorePurchase, ASoftProductThroughTheStoreIsAnErrorAfterTheRefresh) {
    StoreRig rig({kSoftPack});
    rig.Initialize();
    LogCapture log;
    // Merchant_02 is the type 66 of kSoftPack, whose payment type 2 is neither free nor cash.
    EXPECT_EQ(rig.Buy(StoreProductTypeId::Merchant_02),
              std::vector<PurchaseResult>{PurchaseResult::PurchaseError});
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "StoreFacade supports only Cash payments, use ShopManager instead"));
    EXPECT_TRUE(rig.rewards.grants.empty());
}

TEST(StorePurchase, AFailedRefreshAnswersNothingAndBuysNothing) {
    StoreRig rig;
    rig.Initialize();
    rig.platform.refreshFails = true;
    LogCapture log;
    // The list of answers is empty, not filled with an error: the callback is not called when the
    // refresh fails, so a caller cannot count on hearing back. The pending state is still cleared.
    EXPECT_TRUE(rig.Buy(StoreProductTypeId::Gems_01).empty());
    EXPECT_TRUE(rig.platform.asked.empty());
    EXPECT_FALSE(rig.store.IsPurchasePending());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no route to the backend"));
}

TEST(StorePurchase, ABoostIsAFlagOfTheShopRecordAndIsRecordedOnce) {
    StoreRig rig;
    rig.Initialize();
    rig.Buy(StoreProductTypeId::TripleDamage, 2);
    EXPECT_TRUE(rig.Shop().TripleDamagePurchased());
    // A cash product is recorded under its store identifier. The count must stay at 1 although 2
    // is passed to Buy, unlike the free outfit, whose count climbs.
    const ShopPurchaseInfo* record = rig.Shop().FindPurchase("com.dunmarrow.game.triple_damage");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->purchaseCount, 1);
    EXPECT_TRUE(rig.store.IsPurchased(StoreProductTypeId::TripleDamage));
}

TEST(StorePurchase, AProductWithoutStoreIdentifierIsNeverBought) {
    // The record sets only a type, and type 67 is Merchant_03. Without an identifier there is
    // nothing to ask the platform for, so the purchase ends before that.
    StoreRig rig({ExtraProduct{"Product Without Identifier", R"({"type": 67})"}});
    rig.Initialize();
    LogCapture log;
    EXPECT_EQ(rig.Buy(StoreProductTypeId::Merchant_03),
              std::vector<PurchaseResult>{PurchaseResult::PurchaseError});
    EXPECT_TRUE(rig.platform.asked.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "it has no store identifier"));
    EXPECT_FALSE(rig.store.IsPurchased(StoreProductTypeId::Merchant_03));
}

// Nothing is saved during the boot, so a grant there could be lost with its purchase closed:
// an open purchase waits for the first scene after it, and is granted once.
TEST(StorePurchase, AnOpenPurchaseIsGrantedOnceWhenTheFirstSceneAfterTheBootIsLoaded) {
    StoreRig rig;
    // The second purchase matches no product record. It is there to show that a stray one is
    // logged and left open without stopping the grant of the other.
    rig.platform.open = {{"com.dunmarrow.game.gems_1", "tx-open", ""},
                         {"com.dunmarrow.game.unknown", "tx-stray", ""}};
    rig.scenes.sceneName = "Intro";
    LogCapture log;
    rig.Initialize();
    // "Intro" is still part of the boot, so Initialize alone must neither grant nor acknowledge
    // anything.
    EXPECT_EQ(rig.Gems(), 0);
    EXPECT_TRUE(rig.platform.acknowledged.empty());

    rig.scenes.sceneName = "CampHub";
    rig.scenes.finished.Raise();
    rig.Drain();
    EXPECT_EQ(rig.Gems(), 160);
    // Only the granted purchase is closed; acknowledging tx-stray would give up a payment for
    // which the player got nothing.
    EXPECT_EQ(rig.platform.acknowledged, std::vector<std::string>{"tx-open"});
    EXPECT_EQ(rig.purchased, std::vector<StoreProductTypeId>{StoreProductTypeId::Gems_01});
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Store product config with identifier com.dunmarrow.game.unknown"));
    // Each later scene load raises the same event, and the gems must stay at 160 instead of rising
    // with every load.
    rig.scenes.finished.Raise();
    rig.Drain();
    EXPECT_EQ(rig.Gems(), 160);
}

}  // namespace
}  // namespace game::store_test
