#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/billing/IBillingPlatform.h"

namespace engine {

// The store of a device without one: it sells every product id, priced from its own list in
// the currency of the device's culture, and signs each receipt with its own Ed25519 key. The
// key, the price list, the scripted outcomes and the open and deferred purchases live in one
// file, replaced whole on every change, so a purchase paid before a crash is open after it.
// A file that does not read is kept aside (logged) and a fresh store is started; a file that
// exists but cannot be read blocks every change, so its purchases are not overwritten.
class LocalBillingPlatform final : public IBillingPlatform {
public:
    static constexpr const char* kFileName = "billing.json";
    static constexpr std::size_t kMaxPayloadBytes = 2048;
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    LocalBillingPlatform(std::filesystem::path file, std::string culture);
    ~LocalBillingPlatform() override;
    LocalBillingPlatform(const LocalBillingPlatform&) = delete;
    LocalBillingPlatform& operator=(const LocalBillingPlatform&) = delete;

    std::optional<BillingPrice> Price(const std::string& productId) const override;
    Task<BillingResult> Purchase(BillingRequest request) override;
    bool Acknowledge(const std::string& transactionId) override;
    std::vector<BillingPurchase> OpenPurchases() const override;

    // The key the backend checks this store's receipts with (unpadded URL-safe base64).
    const std::string& PublicKey() const { return publicKey_; }
    const std::string& Culture() const { return culture_; }

    // Scripting, for tests and headless runs; each change is kept in the file, where a run
    // may also find it written beforehand ("prices", "outcomes").
    // The price in millionths of the culture's currency; not negative.
    bool SetPrice(const std::string& productId, std::int64_t micros);
    // The next purchases end so, one each, in order; after them every purchase is paid.
    bool QueueOutcome(BillingOutcome outcome);
    // The deferred purchases are approved: each is paid and open, with its receipt.
    bool ApproveDeferred();

    struct Stored {
        std::string seed;
        std::map<std::string, std::int64_t> prices;
        std::deque<BillingOutcome> outcomes;
        std::vector<BillingPurchase> open;
        std::vector<BillingRequest> deferred;
    };

private:
    void Load();
    void StartFresh();
    bool UseSeed();
    // Writes `next` and takes it as the state; false (logged, state unchanged) when it
    // cannot be kept.
    bool Keep(Stored next, std::string* error = nullptr);
    BillingPurchase Pay(BillingRequest request) const;

    std::filesystem::path file_;
    std::string culture_;
    Stored stored_;
    std::string publicKey_;
    std::string secretKey_;
    std::string blockedReason_;  // not empty: every change is refused
};

}  // namespace engine
