/*
 * Buys from a file-backed store in a temporary folder and checks what the file, the log and the
 * receipts hold afterwards. A restart is played by opening another LocalBillingPlatform on the
 * same path, so what it reports has come through the file. Purchases go through Buy, and an
 * outcome queue decides how they end. The last test takes a genuine receipt and alters it in
 * several ways to see that verification refuses the results.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/billing/BillingReceipt.h"
#include "engine/billing/LocalBillingPlatform.h"
#include "engine/core/Log.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

// Reads in binary so that line endings are not translated and the result can be compared byte for
// byte. A file that cannot be opened gives an empty string.
std::string ContentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks only at the folder's top level and matches by a part of the name. Directory order is
// unspecified, so callers should rely on the count, or on the front entry once the count is known
// to be one.
std::vector<std::filesystem::path> DamagedFiles(const TempFolder& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

BillingResult Buy(LocalBillingPlatform& store, const std::string& product,
                  const std::string& payload = "") {
    const Task<BillingResult> task = store.Purchase({product, "account-1", payload});
    // The store is expected to finish a purchase before Purchase returns, so reading the result
    // here needs no waiting.
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
}

class LocalBillingPlatformTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder / LocalBillingPlatform::kFileName; }

    // The test framework builds a new fixture for each test, so stores share a file only within
    // one test.
    TempFolder folder;
};

TEST_F(LocalBillingPlatformTest, APaidPurchaseStaysOpenAcrossARestartUntilAcknowledged) {
    std::string transaction;
    std::string publicKey;
    {
        // The inner scope destroys this store before the next one opens. The transaction id and
        // the key are copied out because they are compared after it is gone.
        LocalBillingPlatform store(File(), "en-US");
        const BillingResult result = Buy(store, "gems_1", "{\"bank\":2}");
        ASSERT_EQ(result.outcome, BillingOutcome::Purchased) << result.error;
        transaction = result.purchase.transactionId;
        publicKey = store.PublicKey();
    }
    LocalBillingPlatform reopened(File(), "en-US");
    EXPECT_EQ(reopened.PublicKey(), publicKey);
    const std::vector<BillingPurchase> open = reopened.OpenPurchases();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].transactionId, transaction);
    EXPECT_EQ(open[0].payload, "{\"bank\":2}");
    // The receipt was issued before the restart, so it verifies only if the key came back
    // unchanged too.
    const auto fields = billing_receipt::Verify(open[0].receipt, reopened.PublicKey());
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->transactionId, transaction);
    EXPECT_EQ(fields->productId, "gems_1");
    EXPECT_EQ(fields->accountId, "account-1");

    // Acknowledging succeeds once for an open purchase; an unknown id and a repeat both give
    // false.
    EXPECT_FALSE(reopened.Acknowledge("local-unknown"));
    EXPECT_TRUE(reopened.Acknowledge(transaction));
    EXPECT_FALSE(reopened.Acknowledge(transaction));
    // A third store on the file finds nothing open, which shows that the acknowledgement was
    // written and not just remembered by the second one.
    EXPECT_TRUE(LocalBillingPlatform(File(), "en-US").OpenPurchases().empty());
}

TEST_F(LocalBillingPlatformTest, ScriptedOutcomesEndTheNextPurchasesInOrderAndOnlyPaidOnesOpen) {
    LocalBillingPlatform store(File(), "en-US");
    // Purchases take outcomes from the front of the queue: a is cancelled, b fails and c is
    // deferred. By d the queue is empty, and the purchase is simply paid.
    ASSERT_TRUE(store.QueueOutcome(BillingOutcome::Cancelled));
    ASSERT_TRUE(store.QueueOutcome(BillingOutcome::Failed));
    ASSERT_TRUE(store.QueueOutcome(BillingOutcome::Deferred));

    EXPECT_EQ(Buy(store, "a").outcome, BillingOutcome::Cancelled);
    const BillingResult failed = Buy(store, "b");
    EXPECT_EQ(failed.outcome, BillingOutcome::Failed);
    EXPECT_FALSE(failed.error.empty());
    EXPECT_EQ(Buy(store, "c", "picks").outcome, BillingOutcome::Deferred);
    EXPECT_TRUE(store.OpenPurchases().empty());
    EXPECT_EQ(Buy(store, "d").outcome, BillingOutcome::Purchased);
    ASSERT_EQ(store.OpenPurchases().size(), 1u);

    // The deferred one is paid once approved, with what its request carried.
    ASSERT_TRUE(store.ApproveDeferred());
    LocalBillingPlatform reopened(File(), "en-US");
    const auto open = reopened.OpenPurchases();
    // Open purchases stand in the order they were paid. d was paid before c was approved, so c
    // comes second although it was requested first.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[1].productId, "c");
    EXPECT_EQ(open[1].payload, "picks");
    EXPECT_TRUE(billing_receipt::Verify(open[1].receipt, reopened.PublicKey()));
}

TEST_F(LocalBillingPlatformTest, OutcomesWrittenIntoTheFileBeforehandAreFollowed) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // store opens the file.
    std::ofstream(File()) << R"({"prices": {"gems_1": 990000}, "outcomes": ["cancelled"]})";
    LocalBillingPlatform store(File(), "en-US");
    EXPECT_EQ(Buy(store, "gems_1").outcome, BillingOutcome::Cancelled);
    // The one scripted outcome was used up by the purchase before.
    EXPECT_EQ(Buy(store, "gems_1").outcome, BillingOutcome::Purchased);
    ASSERT_TRUE(store.Price("gems_1"));
    // Prices are in millionths of the currency unit, so 990000 is 0.99.
    EXPECT_EQ(store.Price("gems_1")->localizedPrice, "$0.99");
    // The key it made for itself is kept with the rest.
    EXPECT_EQ(LocalBillingPlatform(File(), "en-US").PublicKey(), store.PublicKey());
}

TEST_F(LocalBillingPlatformTest,
       ARequestWithoutProductOrAccountOrWithAnOversizedPayloadPaysNothing) {
    LocalBillingPlatform store(File(), "en-US");
    // Each request breaks a single rule. The last payload is one byte over the limit, which pins
    // the limit itself as still allowed or not yet refused by this case.
    const BillingRequest requests[] = {
        {"", "account-1", ""},
        {"gems_1", "", ""},
        {"gems_1", "account-1", std::string(LocalBillingPlatform::kMaxPayloadBytes + 1, 'x')},
    };
    for (const BillingRequest& request : requests) {
        // Goes to Purchase directly, because Buy always fills in an account.
        const BillingResult result = store.Purchase(request).Result();
        EXPECT_EQ(result.outcome, BillingOutcome::Failed) << request.productId;
        EXPECT_FALSE(result.error.empty());
    }
    EXPECT_TRUE(store.OpenPurchases().empty());
}

TEST_F(LocalBillingPlatformTest, PricesAreWrittenInTheCurrencyOfTheDevicesCulture) {
    struct Case {
        const char* culture;
        std::int64_t micros;
        const char* text;
        const char* currency;
    };
    // The rows cover symbol placement, separators and rounding: 19'995'000 micros is 19.995 and is
    // shown as 20,00, while yen are shown without decimals. The unknown culture in the last row
    // falls back to dollars.
    const Case cases[] = {
        {"en-US", 4'990'000, "$4.99", "USD"},     {"de-DE", 4'990'000, "4,99 €", "EUR"},
        {"en-IE", 4'990'000, "€4.99", "EUR"},     {"en-GB", 12'345'670'000, "£12,345.67", "GBP"},
        {"pt-BR", 19'995'000, "R$ 20,00", "BRL"}, {"ja-JP", 480'000'000, "￥480", "JPY"},
        {"xx-XX", 4'990'000, "$4.99", "USD"},
    };
    for (const Case& c : cases) {
        // A folder per case keeps prices saved under one culture out of the next. The capture
        // starts before the store, so lines logged while it opens are included.
        TempFolder own;
        LogCapture log;
        LocalBillingPlatform store(own / LocalBillingPlatform::kFileName, c.culture);
        ASSERT_TRUE(store.SetPrice("gems_1", c.micros));
        const auto price = store.Price("gems_1");
        ASSERT_TRUE(price) << c.culture;
        EXPECT_EQ(price->localizedPrice, c.text) << c.culture;
        EXPECT_EQ(price->isoCurrencyCode, c.currency) << c.culture;
        EXPECT_EQ(price->priceMicros, c.micros) << c.culture;
        EXPECT_FALSE(store.Price("gems_2")) << c.culture;
        // Comparing with the condition checks both directions: the warning must appear for the
        // unknown culture and must be absent for the known ones.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "No currency is known for the culture"),
                  std::string(c.culture) == "xx-XX");
    }
}

TEST_F(LocalBillingPlatformTest, AFileThatDoesNotReadIsKeptAsideAndAFreshStoreStarts) {
    // The contents range from JSON that is cut short, through well-formed JSON with unacceptable
    // values, to blanks one byte over the size limit.
    const std::string damaged[] = {
        "{\"open\": [{\"product_id\": \"gems_1\"",
        R"({"seed": "c2hvcnQ"})",
        R"({"outcomes": ["refunded"]})",
        R"({"prices": {"gems_1": -5}})",
        R"({"open": [{"product_id": "gems_1", "account_id": "a", "transaction_id": "t"}]})",
        R"({"format": 9})",
        std::string(LocalBillingPlatform::kMaxFileBytes + 1, ' '),
    };
    for (const std::string& content : damaged) {
        TempFolder own;
        const auto file = own / LocalBillingPlatform::kFileName;
        std::ofstream(file, std::ios::binary) << content;
        LogCapture log;

        LocalBillingPlatform store(file, "en-US");

        const auto aside = DamagedFiles(own);
        // Stops the test here if nothing was set aside, since front() on an empty vector is
        // undefined. The message is cut to 60 characters because one of the contents is larger
        // than the store's file limit.
        ASSERT_EQ(aside.size(), 1u) << content.substr(0, 60);
        EXPECT_EQ(ContentOf(aside.front()), content);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "it is kept as " + aside.front().string()));
        // The store must be usable straight away, without another restart.
        EXPECT_EQ(Buy(store, "gems_1").outcome, BillingOutcome::Purchased);
    }
}

TEST_F(LocalBillingPlatformTest, AFileThatCannotBeReadBlocksEveryPurchaseAndIsLeftAlone) {
    // A directory at the file's path exists but cannot be read as a file, which sets this case
    // apart from both a missing and a damaged file.
    std::filesystem::create_directories(File());
    LogCapture log;
    LocalBillingPlatform store(File(), "en-US");

    const BillingResult result = Buy(store, "gems_1");
    EXPECT_EQ(result.outcome, BillingOutcome::Failed);
    EXPECT_NE(result.error.find("unusable"), std::string::npos) << result.error;
    EXPECT_FALSE(store.SetPrice("gems_1", 1));
    // Nothing was moved, replaced or set aside: the store left the path as it found it.
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_TRUE(DamagedFiles(folder).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no purchase can be made"));
}

TEST_F(LocalBillingPlatformTest, NoLogLineHoldsTheKeyOrAReceipt) {
    LogCapture log;
    std::string secret;
    {
        LocalBillingPlatform store(File(), "xx-XX");
        const BillingResult paid = Buy(store, "gems_1");
        std::ofstream(File(), std::ios::app) << "trailing";  // damaged: its reader logs
        LocalBillingPlatform reopened(File(), "en-US");
        secret = paid.purchase.receipt;
    }
    // An empty search text would be found at position 0 of every message, so the loop below needs
    // a real receipt to mean anything.
    ASSERT_FALSE(secret.empty());
    for (const LogEntry& entry : log.Entries()) {
        // Searching for the first 24 characters also catches a line that holds only the beginning
        // of the receipt.
        EXPECT_EQ(entry.message.find(secret.substr(0, 24)), std::string::npos) << entry.message;
    }
}

TEST(BillingReceipt, OnlyAnUntouchedReceiptVerifiesAndOnlyByItsStoresKey) {
    TempFolder folder;
    LocalBillingPlatform store(folder / "billing.json", "en-US");
    TempFolder other;
    LocalBillingPlatform otherStore(other / "billing.json", "en-US");
    const std::string receipt = Buy(store, "gems_1").purchase.receipt;
    ASSERT_TRUE(billing_receipt::Verify(receipt, store.PublicKey()));
    // A receipt is an encoded body, a dot and a signature; the alterations below use the dot to
    // reach either side.
    const std::size_t dot = receipt.find('.');
    std::string changedBody = receipt;
    // Picking B when the character is already A guarantees a real change, whatever the receipt
    // contains.
    changedBody[dot / 2] = changedBody[dot / 2] == 'A' ? 'B' : 'A';
    std::string changedSignature = receipt;
    changedSignature[dot + 5] = changedSignature[dot + 5] == 'A' ? 'B' : 'A';
    // A readable body that this store never signed. Joined to the genuine signature below, it can
    // be refused only for not belonging to it.
    const auto forgedBody = billing_receipt::Encode(
        R"({"transaction_id":"t","product_id":"gems_6","account_id":"a","purchase_time":1})");

    struct Case {
        const char* what;
        std::string receipt;
        std::string key;
    };
    // The unaltered receipt verified above, so a refusal comes from the one thing that differs in
    // its row.
    const Case cases[] = {
        {"another store's key", receipt, otherStore.PublicKey()},
        {"a changed body", changedBody, store.PublicKey()},
        {"a changed signature", changedSignature, store.PublicKey()},
        {"another body under its signature", forgedBody + receipt.substr(dot), store.PublicKey()},
        {"no signature", receipt.substr(0, dot), store.PublicKey()},
        {"not base64", "!!!." + receipt.substr(dot + 1), store.PublicKey()},
        {"an empty key", receipt, ""},
        {"oversized", receipt + std::string(billing_receipt::kMaxReceiptBytes, 'A'),
         store.PublicKey()},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(billing_receipt::Verify(c.receipt, c.key)) << c.what;
    }
}

}  // namespace
}  // namespace engine
