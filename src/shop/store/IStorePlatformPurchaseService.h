#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/billing/IBillingPlatform.h"
#include "engine/tasks/Task.h"
#include "persistence/backend/Response.h"

namespace game {

enum class PlatformPurchaseStatus {
    // Paid, and the backend accepted its receipt for this account: grant it, save, then
    // Acknowledge.
    Validated,
    // The player backed out; nothing was paid.
    Cancelled,
    // Waiting for approval outside the game; once approved it comes back as an open purchase
    // at a later start.
    Deferred,
    // Billing failed; nothing was paid.
    Failed,
    // Paid, but the backend refused the receipt or could not be asked: nothing may be granted.
    // The purchase stays open, so a backend that was only out of reach grants it at a later
    // start.
    Refused,
};

// A paid purchase whose receipt the backend accepted for the signed-in account.
struct ValidatedPurchase {
    // The product's store identifier, as configured.
    std::string identifier;
    std::string transactionId;
    // What the request carried (picks, a piggy bank's number), handed back unchanged.
    std::string payload;
};

struct PlatformPurchaseResult {
    PlatformPurchaseStatus status = PlatformPurchaseStatus::Failed;
    // Set when Validated.
    ValidatedPurchase purchase;
    // Why, otherwise; never holds a receipt.
    std::string error;
};

// Billing and receipt validation for the store's cash purchases: the platform's payment, the
// backend's check of its receipt for the signed-in account, and the close of the transaction
// once the grant is kept.
class IStorePlatformPurchaseService {
public:
    virtual ~IStorePlatformPurchaseService();

    // Refreshes the signed-in backend account; a failed response carries the failure.
    virtual engine::Task<gamekit::Response<>> RefreshAccount() = 0;
    // Buys the product for the signed-in account and has the backend validate the receipt.
    // An empty identifier is never bought (Failed).
    virtual engine::Task<PlatformPurchaseResult> Purchase(std::string identifier,
                                                          std::string payload) = 0;
    // Closes the purchase's transaction; call it only once its grant has been saved. Until
    // then it comes back from ValidatedOpenPurchases at every start.
    virtual void Acknowledge(const ValidatedPurchase& purchase) = 0;
    // The purchases paid earlier but never acknowledged, each validated again for the
    // signed-in account; those refused or not checkable now are logged and left out (and
    // stay open).
    virtual engine::Task<std::vector<ValidatedPurchase>> ValidatedOpenPurchases() = 0;
    // The store's price data for the identifier; none when it has none (offline, unknown).
    virtual std::optional<engine::BillingPrice> Price(const std::string& identifier) const = 0;
};

}  // namespace game
