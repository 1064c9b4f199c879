#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/billing/BillingReceipt.h"
#include "engine/core/Log.h"
#include "server/ServerClock.h"
#include "server/backend/ApiError.h"
#include "server/backend/BackendService.h"

namespace localserver::backend {
namespace {

using Json = nlohmann::json;
namespace receipts = engine::billing_receipt;

constexpr const char* kRpc = BackendService::kValidatePurchaseRpc;

// The backend with a store key of the test's own, so receipts of any content can be signed
// by the store or by someone else.
class StorePurchaseValidationTest : public ::testing::Test {
protected:
    StorePurchaseValidationTest() {
        BackendSettings settings;
        settings.storePublicKey = store.publicKey;
        service.Configure(settings);
    }

    static engine::ReceiptKeys Keys(char fill) {
        return *receipts::KeysFromSeed(std::string(32, fill));
    }
    std::string Receipt(const std::string& transaction, const std::string& product,
                        const std::string& account, const engine::ReceiptKeys& keys) const {
        return receipts::Sign({transaction, product, account, 1'800'000'000}, keys.secretKey);
    }
    std::string StoreReceipt(const std::string& transaction, const std::string& product,
                             const std::string& account) const {
        return Receipt(transaction, product, account, store);
    }
    Json Validate(const std::string& account, const std::string& product,
                  const std::string& receipt) {
        const Json answer =
            service.CallRpc(Caller{account, account, {}}, kRpc,
                            Json{{"product_id", product}, {"receipt", receipt}}.dump());
        return Json::parse(answer.at("payload").get<std::string>());
    }

    ServerClock clock;
    BackendService service{{}, clock};
    engine::ReceiptKeys store = Keys('s');
};

TEST_F(StorePurchaseValidationTest,
       AReceiptIsRefusedUnlessTheStoreSignedItForTheCallerAndTheProduct) {
    ASSERT_TRUE(Validate("user-a", "gems_1", StoreReceipt("t-first", "gems_1", "user-a"))["valid"]);
    struct Case {
        const char* what;
        std::string caller;
        std::string product;
        std::string receipt;
        const char* reason;
    };
    const Case cases[] = {
        {"forged", "user-a", "gems_1", Receipt("t-1", "gems_1", "user-a", Keys('f')),
         "not signed by the store"},
        {"another account's", "user-b", "gems_1", StoreReceipt("t-2", "gems_1", "user-a"),
         "another account"},
        {"for another product", "user-a", "gems_6", StoreReceipt("t-3", "gems_1", "user-a"),
         "another product"},
        {"replayed elsewhere", "user-b", "gems_1", StoreReceipt("t-first", "gems_1", "user-b"),
         "validated for another account"},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        const Json verdict = Validate(c.caller, c.product, c.receipt);
        EXPECT_FALSE(verdict.value("valid", true)) << c.what;
        EXPECT_NE(verdict.value("reason", "").find(c.reason), std::string::npos)
            << c.what << ": " << verdict.dump();
        for (const engine::LogEntry& entry : log.Entries()) {
            EXPECT_EQ(entry.message.find(c.receipt), std::string::npos) << c.what;
        }
    }
    // Nothing refused was recorded, and the replayed transaction stays its first account's.
    for (const char* refused : {"t-1", "t-2", "t-3"}) {
        EXPECT_FALSE(service.ValidatedPurchaseOwner(refused)) << refused;
    }
    EXPECT_EQ(service.ValidatedPurchaseOwner("t-first"), "user-a");
}

TEST_F(StorePurchaseValidationTest, TheSameAccountValidatingAgainIsToldItIsNotTheFirstTime) {
    const std::string receipt = StoreReceipt("t-1", "gems_1", "user-a");
    const Json first = Validate("user-a", "gems_1", receipt);
    const Json again = Validate("user-a", "gems_1", receipt);
    EXPECT_TRUE(first["valid"]);
    EXPECT_TRUE(first["first"]);
    EXPECT_EQ(first["transaction_id"], "t-1");
    EXPECT_EQ(first["product_id"], "gems_1");
    EXPECT_TRUE(again["valid"]);
    EXPECT_FALSE(again["first"]);
    EXPECT_EQ(service.ValidatedPurchaseOwner("t-1"), "user-a");
}

TEST_F(StorePurchaseValidationTest, WithoutAStoreKeyNoReceiptValidates) {
    service.Configure(BackendSettings{});
    const Json verdict = Validate("user-a", "gems_1", StoreReceipt("t-1", "gems_1", "user-a"));
    EXPECT_FALSE(verdict["valid"]);
    EXPECT_FALSE(service.ValidatedPurchaseOwner("t-1"));
}

TEST_F(StorePurchaseValidationTest, APayloadThatDoesNotReadIsBadInput) {
    const std::string receipt = StoreReceipt("t-1", "gems_1", "user-a");
    const std::string payloads[] = {
        "",
        "not json",
        "[1, 2]",
        Json{{"product_id", "gems_1"}}.dump(),
        Json{{"receipt", receipt}}.dump(),
        Json{{"product_id", ""}, {"receipt", receipt}}.dump(),
        Json{{"product_id", std::string(257, 'p')}, {"receipt", receipt}}.dump(),
        Json{{"product_id", 5}, {"receipt", receipt}}.dump(),
        std::string(100'000, '[') + std::string(100'000, ']'),
    };
    for (const std::string& payload : payloads) {
        try {
            service.CallRpc(Caller{"user-a", "user-a", {}}, kRpc, payload);
            ADD_FAILURE() << "accepted: " << payload.substr(0, 60);
        } catch (const ApiError& error) {
            EXPECT_EQ(error.HttpStatus(), 400) << payload.substr(0, 60);
        }
    }
    // An oversized receipt reads but never verifies.
    const Json verdict =
        Validate("user-a", "gems_1", receipt + std::string(receipts::kMaxReceiptBytes, 'A'));
    EXPECT_FALSE(verdict["valid"]);
    EXPECT_FALSE(service.ValidatedPurchaseOwner("t-1"));
}

}  // namespace
}  // namespace localserver::backend
