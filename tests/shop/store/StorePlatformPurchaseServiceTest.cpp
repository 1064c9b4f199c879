/*
 * Runs StorePlatformPurchaseService against the local billing platform, with a fake session and a
 * fake backend, to pin when a purchase counts as validated and when it is closed. A purchase goes
 * from billing to the backend's receipt check and stays open in billing until it is acknowledged.
 * Restarts are played by building a new DeviceRun on the same folder: the billing file carries the
 * open purchases over, and the fixture's settings carry what the service itself remembers. Tests
 * that expect a later run to find something must therefore share both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "persistence/backend/SecretScrubber.h"
#include "shop/store/StorePlatformPurchaseService.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/shop/store/StorePlatformDoubles.h"

namespace game::store_platform_test {

constexpr const char* kGems = "com.dunmarrow.game.gems_1";
constexpr const char* kPlayer = "player-1";

// One run of the game on a device: its store (on the device's billing file), the backend
// that checks receipts and the signed-in account. A later run on the same folder finds what
// the earlier one left open.
struct DeviceRun {
    // The backend takes its key from billing, so billing has to be declared before it: members are
    // initialised in declaration order, not in the order written here.
    DeviceRun(const std::filesystem::path& folder, const std::string& account = kPlayer)
        : billing(folder / engine::LocalBillingPlatform::kFileName, "en-US"),
          session(account),
          backend(billing.PublicKey(), account) {}

    StorePlatformPurchaseService& Service(engine::IStoredSettings& settings) {
        // Each call replaces the service, so nothing it held in memory reaches the next one; only
        // settings, billing and the fakes carry over. A test that acknowledges afterwards uses the
        // service from the latest call.
        service =
            std::make_unique<StorePlatformPurchaseService>(session, backend, billing, settings);
        return *service;
    }
    PlatformPurchaseResult Buy(engine::IStoredSettings& settings, const std::string& identifier,
                               const std::string& payload = "") {
        // Billing and the fakes answer at once, so the task must already be complete here and
        // Result() has nothing to wait for.
        const auto task = Service(settings).Purchase(identifier, payload);
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    std::vector<ValidatedPurchase> OpenAtStart(engine::IStoredSettings& settings) {
        const auto task = Service(settings).ValidatedOpenPurchases();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    engine::LocalBillingPlatform billing;
    FakeSession session;
    FakeValidationBackend backend;
    // Declared last so that it is destroyed first, before the session, backend and billing it was
    // built on.
    std::unique_ptr<StorePlatformPurchaseService> service;
};

class StorePlatformPurchase : public ::testing::Test {
protected:
    TempFolder folder;
    engine::InMemoryStoredSettings settings;
};

TEST_F(StorePlatformPurchase, APaidPurchaseIsValidatedForTheAccountAndStaysOpenUntilAcknowledged) {
    DeviceRun run(folder.Path());
    const PlatformPurchaseResult result = run.Buy(settings, kGems, "{\"number\":2}");

    ASSERT_EQ(result.status, PlatformPurchaseStatus::Validated) << result.error;
    EXPECT_EQ(result.purchase.identifier, kGems);
    EXPECT_EQ(result.purchase.payload, "{\"number\":2}");
    // Exactly one request is expected; comparing the whole list also catches a second validation
    // of the same purchase.
    ASSERT_EQ(run.backend.endpoints, std::vector<std::string>{"store_validate_purchase"});
    EXPECT_EQ(run.backend.payloads[0]["product_id"], kGems);
    // Validation alone must not close the purchase, since the grant has not happened yet and a
    // crash now would otherwise lose it.
    ASSERT_EQ(run.billing.OpenPurchases().size(), 1u);
    EXPECT_EQ(run.billing.OpenPurchases()[0].accountId, kPlayer);
    EXPECT_EQ(run.backend.payloads[0]["receipt"], run.billing.OpenPurchases()[0].receipt);

    run.service->Acknowledge(result.purchase);
    EXPECT_TRUE(run.billing.OpenPurchases().empty());
}

TEST_F(StorePlatformPurchase, NothingIsValidatedUnlessBillingPaidAndTheBackendAccepted) {
    struct Case {
        const char* what;
        std::function<void(DeviceRun&)> arrange;
        std::string identifier;
        PlatformPurchaseStatus status;
        // How many purchases billing still holds afterwards: 0 when nothing was paid, 1 when it
        // was paid but the backend did not confirm it, so that a later start can try again.
        std::size_t leftOpen;
        bool backendAsked;
    };
    const auto outcome = [](engine::BillingOutcome o) {
        return [o](DeviceRun& run) { ASSERT_TRUE(run.billing.QueueOutcome(o)); };
    };
    const auto answering = [](std::string text) {
        return [text](DeviceRun& run) { run.backend.answer = text; };
    };
    // The first four cases end before the backend is asked. In the rest billing has taken the
    // payment, and anything short of a clear yes for this very transaction counts as refused: the
    // string "yes" is not the boolean true, and a valid verdict naming transaction "other" does
    // not fit either.
    const Case cases[] = {
        {"cancelled", outcome(engine::BillingOutcome::Cancelled), kGems,
         PlatformPurchaseStatus::Cancelled, 0, false},
        {"failed", outcome(engine::BillingOutcome::Failed), kGems, PlatformPurchaseStatus::Failed,
         0, false},
        {"deferred", outcome(engine::BillingOutcome::Deferred), kGems,
         PlatformPurchaseStatus::Deferred, 0, false},
        {"an empty identifier", [](DeviceRun&) {}, "", PlatformPurchaseStatus::Failed, 0, false},
        {"refused", answering(R"({"valid": false, "reason": "forged"})"), kGems,
         PlatformPurchaseStatus::Refused, 1, true},
        {"the backend down", [](DeviceRun& run) { run.backend.down = true; }, kGems,
         PlatformPurchaseStatus::Refused, 1, true},
        {"an answer that is not JSON", answering("<html>502</html>"), kGems,
         PlatformPurchaseStatus::Refused, 1, true},
        {"an answer too deep", answering(std::string(5000, '[') + std::string(5000, ']')), kGems,
         PlatformPurchaseStatus::Refused, 1, true},
        {"an answer without a verdict", answering(R"({"valid": "yes"})"), kGems,
         PlatformPurchaseStatus::Refused, 1, true},
        {"valid for another transaction",
         answering(R"({"valid": true, "transaction_id": "other", "product_id": ")" +
                   std::string(kGems) + "\"}"),
         kGems, PlatformPurchaseStatus::Refused, 1, true},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps a purchase left open by one from being counted in the
        // next.
        TempFolder own;
        DeviceRun run(own.Path());
        c.arrange(run);
        engine::LogCapture log;

        const PlatformPurchaseResult result = run.Buy(settings, c.identifier);

        EXPECT_EQ(result.status, c.status) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        EXPECT_EQ(run.billing.OpenPurchases().size(), c.leftOpen) << c.what;
        EXPECT_EQ(run.backend.endpoints.empty(), !c.backendAsked) << c.what;
        // With an empty identifier there is no product to name, so that case looks for the reason
        // text instead.
        EXPECT_TRUE(log.Contains(c.identifier.empty() ? "never purchased" : kGems)) << c.what;
        // Neither fragment may appear in a log entry. The second one is a piece of the too-deep
        // answer, so it shows whether a rejected reply was echoed into the log.
        for (const engine::LogEntry& entry : log.Entries()) {
            EXPECT_EQ(entry.message.find("eyJ"), std::string::npos)
                << c.what << ": " << entry.message;
            EXPECT_EQ(entry.message.find("[[[["), std::string::npos) << c.what;
        }
    }
}

TEST_F(StorePlatformPurchase, WithoutASignedInAccountNothingIsBought) {
    // The empty account leaves the session without an account, and the purchase has to fail before
    // billing takes any money.
    DeviceRun run(folder.Path(), "");
    const PlatformPurchaseResult result = run.Buy(settings, kGems);
    EXPECT_EQ(result.status, PlatformPurchaseStatus::Failed);
    EXPECT_TRUE(run.billing.OpenPurchases().empty());
}

TEST_F(StorePlatformPurchase, AnUnacknowledgedPurchaseIsValidatedOnceAtTheNextStartWithItsPayload) {
    {
        DeviceRun first(folder.Path());
        ASSERT_EQ(first.Buy(settings, kGems, "picks:2,5").status,
                  PlatformPurchaseStatus::Validated);
        // The backend was out of reach for this one: refused now, granted later.
        first.backend.down = true;
        // Refused but paid, so it stays open next to the validated purchase and becomes the second
        // entry found at the next start.
        ASSERT_EQ(first.Buy(settings, "com.dunmarrow.game.gems_2").status,
                  PlatformPurchaseStatus::Refused);
    }  // the game quit before either grant was saved
    // The new run's backend is up again, so the purchase refused before now passes the same check.
    DeviceRun second(folder.Path());
    const std::vector<ValidatedPurchase> open = second.OpenAtStart(settings);
    // Both come back in the order they were bought, and the first still has its payload, which was
    // given only in the earlier run.
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].identifier, kGems);
    EXPECT_EQ(open[0].payload, "picks:2,5");
    EXPECT_EQ(open[1].identifier, "com.dunmarrow.game.gems_2");
    for (const ValidatedPurchase& purchase : open) {
        second.service->Acknowledge(purchase);
    }
    // The third run proves that the acknowledgements reached the billing file: nothing is open, so
    // the backend is not even asked.
    DeviceRun third(folder.Path());
    EXPECT_TRUE(third.OpenAtStart(settings).empty());
    EXPECT_TRUE(third.backend.endpoints.empty());
}

TEST_F(StorePlatformPurchase, AnotherAccountsOpenPurchaseStaysOpenAndIsNotChecked) {
    {
        DeviceRun theirs(folder.Path(), "player-2");
        ASSERT_EQ(theirs.Buy(settings, kGems).status, PlatformPurchaseStatus::Validated);
    }
    DeviceRun mine(folder.Path());
    // The purchase is skipped before any request is made, and it stays in billing for player-2 to
    // collect.
    EXPECT_TRUE(mine.OpenAtStart(settings).empty());
    EXPECT_TRUE(mine.backend.endpoints.empty());
    EXPECT_EQ(mine.billing.OpenPurchases().size(), 1u);
}

TEST_F(StorePlatformPurchase, AGrantBillingDidNotCloseIsClosedAtTheNextStartAndNotGrantedAgain) {
    {
        DeviceRun first(folder.Path());
        // Purchases pass through to the real billing while each acknowledgement is reported as
        // failed, so the grant is made but its purchase stays open on file.
        UnacknowledgingBilling stuck(first.billing);
        StorePlatformPurchaseService service(first.session, first.backend, stuck, settings);
        const PlatformPurchaseResult result = service.Purchase(kGems, "").Result();
        ASSERT_EQ(result.status, PlatformPurchaseStatus::Validated);
        engine::LogCapture log;
        service.Acknowledge(result.purchase);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not granted again"));
    }
    // This run acknowledges through the real billing. The stored note in settings tells the
    // service that the purchase was already granted, so it closes it without returning it for a
    // second grant.
    DeviceRun second(folder.Path());
    EXPECT_TRUE(second.OpenAtStart(settings).empty());
    EXPECT_TRUE(second.billing.OpenPurchases().empty());
    // Once billing has closed the purchase the note has done its job, and the key is removed
    // instead of being left to grow.
    EXPECT_FALSE(settings.HasKey(StorePlatformPurchaseService::kGrantedKey));
}

TEST_F(StorePlatformPurchase, AReceiptInAFailedCallsLogLineIsScrubbed) {
    DeviceRun run(folder.Path());
    // The failed call still leaves the purchase open, which is where the receipt is read from
    // below.
    run.backend.down = true;
    run.Buy(settings, kGems);
    const std::string receipt = run.billing.OpenPurchases().at(0).receipt;
    const std::string line =
        "RPC Failed (store_validate_purchase), payload:\n" + run.backend.payloads.at(0).dump();
    // Shows that the receipt really is in the raw line; without this the next check could pass on
    // a line that had nothing to scrub.
    ASSERT_NE(line.find(receipt), std::string::npos);
    // Searching for the first 16 characters alone also catches a receipt that was only cut short.
    EXPECT_EQ(gamekit::ScrubSecrets(line).find(receipt.substr(0, 16)), std::string::npos);
}

}  // namespace game::store_platform_test
