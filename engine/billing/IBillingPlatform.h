#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

// A product's price as the store shows it to this device.
struct BillingPrice {
    // The text as the store writes it for the device's culture ("€4,99").
    std::string localizedPrice;
    // ISO 4217 ("EUR").
    std::string isoCurrencyCode;
    // The amount in millionths of the currency (4990000), so no binary fraction creeps in.
    std::int64_t priceMicros = 0;
};

struct BillingRequest {
    std::string productId;
    // The backend account the purchase is bound to; its receipt names it.
    std::string accountId;
    // The game's own text, kept with the purchase and handed back with it (also after a
    // restart, when the purchase was never acknowledged).
    std::string payload;
};

// A paid purchase. It stays open until acknowledged.
struct BillingPurchase {
    std::string productId;
    std::string accountId;
    std::string payload;
    std::string transactionId;
    // The store's signed proof of the purchase, for the backend to check. Never logged.
    std::string receipt;
};

enum class BillingOutcome { Purchased, Cancelled, Failed, Deferred };

struct BillingResult {
    BillingOutcome outcome = BillingOutcome::Failed;
    // Set when Purchased.
    BillingPurchase purchase;
    // Why, when Failed; never holds a receipt.
    std::string error;
};

// The device's store: prices, payments and their receipts. A purchase that is paid but not
// acknowledged stays open (a quit or a crash between payment and grant loses nothing) and is
// listed by OpenPurchases at the next start; a deferred one (waiting for approval) is listed
// there once approved.
class IBillingPlatform {
public:
    virtual ~IBillingPlatform();

    // None when the store does not sell the product or has no price for it.
    virtual std::optional<BillingPrice> Price(const std::string& productId) const = 0;
    virtual Task<BillingResult> Purchase(BillingRequest request) = 0;
    // Closes the transaction once its grant is kept. False when no open purchase has that id
    // or the store could not keep the change (the purchase then stays open).
    virtual bool Acknowledge(const std::string& transactionId) = 0;
    // The open purchases, oldest first.
    virtual std::vector<BillingPurchase> OpenPurchases() const = 0;
};

}  // namespace engine
