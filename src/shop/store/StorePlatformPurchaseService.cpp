/*
 * Takes a cash purchase from payment to the backend's verdict and hands out only what the backend
 * confirmed. Purchase pays through billing and passes the paid purchase to Validate;
 * ValidatedOpenPurchases sends purchases still open in billing through the same check. Granting
 * happens in the caller, which then calls Acknowledge to close the purchase in billing.
 * Transactions that billing would not close are kept in the stored settings: Acknowledge adds
 * them, and ValidatedOpenPurchases retries and prunes them, so that list is what stands between a
 * granted purchase and a second grant.
 */
#include "shop/store/StorePlatformPurchaseService.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/schema/JsonInterop.h"
#include "persistence/backend/IRpcHandler.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Leaves the purchase field at its default, so only a Validated result carries something to grant.
PlatformPurchaseResult Ended(PlatformPurchaseStatus status, std::string error) {
    PlatformPurchaseResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

// This text goes to the log, so the receipt must stay out of it.
std::string Describe(const engine::BillingPurchase& purchase) {
    return purchase.productId + " (transaction " + purchase.transactionId + ")";
}

// The backend's verdict on one receipt, as far as it reads.
struct Verdict {
    // Stays false when the answer has no usable form; the other fields mean nothing then.
    bool read = false;
    bool valid = false;
    std::string transactionId;
    std::string productId;
    std::string reason;
};

// Only a boolean "valid" is required. A missing or non-string id becomes an empty string and is
// left for Validate to reject: {"valid": true} alone reads as valid with empty ids, so a purchase
// with transaction "t1" is refused as naming another purchase.
Verdict ReadVerdict(const std::string& text) {
    const Json json = engine::ParseBoundedJson(text);
    Verdict verdict;
    // The order matters: operator[] on a const Json requires the key to exist, so contains comes
    // before it.
    if (!json.is_object() || !json.contains("valid") || !json["valid"].is_boolean()) {
        return verdict;
    }
    const auto text_of = [&json](const char* name) {
        const auto found = json.find(name);
        return found != json.end() && found->is_string() ? found->get<std::string>()
                                                         : std::string();
    };
    verdict.read = true;
    verdict.valid = json["valid"].get<bool>();
    verdict.transactionId = text_of("transaction_id");
    verdict.productId = text_of("product_id");
    verdict.reason = text_of("reason");
    return verdict;
}

// Pairs that each begin with a string make nlohmann build an object here, not an array.
Json ValidationRequest(const engine::BillingPurchase& purchase) {
    return {{"product_id", purchase.productId}, {"receipt", purchase.receipt}};
}

}  // namespace

StorePlatformPurchaseService::StorePlatformPurchaseService(gamekit::ISessionHandler& session,
                                                           gamekit::IRpcHandler& rpc,
                                                           engine::IBillingPlatform& billing,
                                                           engine::IStoredSettings& settings)
    : session_(session), rpc_(rpc), billing_(billing), settings_(settings) {}

StorePlatformPurchaseService::~StorePlatformPurchaseService() = default;

engine::Task<gamekit::Response<>> StorePlatformPurchaseService::RefreshAccount() {
    return session_.RefreshAccount();
}

// An empty string stands for "no account signed in"; callers test for it before they use the id.
std::string StorePlatformPurchaseService::AccountId() const {
    const std::optional<gamekit::ApiAccount>& account = session_.Account();
    return account ? account->user.id : std::string();
}

engine::Task<PlatformPurchaseResult> StorePlatformPurchaseService::Purchase(std::string identifier,
                                                                            std::string payload) {
    if (identifier.empty()) {
        engine::log::Error("[Store] A product without a store identifier is never purchased");
        co_return Ended(PlatformPurchaseStatus::Failed, "the product has no store identifier");
    }
    // Checked before billing is asked, so nothing is charged without an account. The id travels
    // with the purchase, and ValidatedOpenPurchases later compares it with the account signed in
    // then.
    const std::string account = AccountId();
    if (account.empty()) {
        engine::log::Error("[Store] " + identifier +
                           " cannot be purchased: no account is signed in");
        co_return Ended(PlatformPurchaseStatus::Failed, "no account is signed in");
    }
    // Tasks and their arguments are kept in this frame: a temporary inside a co_await
    // expression is freed too early by this compiler.
    const engine::Task<engine::BillingResult> paying =
        billing_.Purchase({identifier, account, std::move(payload)});
    const engine::BillingResult billed = co_await paying;
    // Only Purchased leaves the switch; the other outcomes return without asking the backend, as
    // there is no paid receipt to check.
    switch (billed.outcome) {
        case engine::BillingOutcome::Cancelled:
            engine::log::Info("[Store] The purchase of " + identifier + " was cancelled");
            co_return Ended(PlatformPurchaseStatus::Cancelled, "the purchase was cancelled");
        case engine::BillingOutcome::Deferred:
            engine::log::Info("[Store] The purchase of " + identifier + " waits for approval");
            co_return Ended(PlatformPurchaseStatus::Deferred, "the purchase waits for approval");
        case engine::BillingOutcome::Failed:
            engine::log::Error("[Store] The purchase of " + identifier +
                               " failed: " + billed.error);
            co_return Ended(PlatformPurchaseStatus::Failed, billed.error);
        case engine::BillingOutcome::Purchased:
            break;
    }
    // Validate takes its argument by value, so the purchase lives in that coroutine's own frame
    // while it waits for the backend.
    const engine::Task<PlatformPurchaseResult> validating = Validate(billed.purchase);
    PlatformPurchaseResult result = co_await validating;
    co_return result;
}

// A paid purchase is granted only on the backend's word; whatever else happens it stays open,
// so the next start asks again.
engine::Task<PlatformPurchaseResult> StorePlatformPurchaseService::Validate(
    engine::BillingPurchase purchase) {
    // Shared between this coroutine and the reader, so it lives as long as either holds it. If the
    // reader is never called, read stays false and the purchase is refused below.
    auto verdict = std::make_shared<Verdict>();
    const gamekit::IRpcHandler::AnswerReader read = [verdict](const std::string& text) {
        *verdict = ReadVerdict(text);
    };
    const engine::Task<gamekit::Response<>> asking =
        rpc_.SendReadingRequest(kValidateRpc, ValidationRequest(purchase), read);
    const gamekit::Response<> sent = co_await asking;
    if (sent.Failed()) {
        engine::log::Error("[Store] The receipt of " + Describe(purchase) +
                           " could not be checked; it stays open: " + sent.Exception()->Message());
        // Refused rather than Failed: Failed is used for purchases that did not get past billing,
        // while this one is paid and waits for another check.
        co_return Ended(PlatformPurchaseStatus::Refused, "the backend could not check the receipt");
    }
    if (!verdict->read) {
        engine::log::Error("[Store] The backend's answer on " + Describe(purchase) +
                           " does not read; it stays open");
        co_return Ended(PlatformPurchaseStatus::Refused, "the backend's answer does not read");
    }
    // Both ids must match, so a valid answer about one receipt cannot release another purchase. If
    // "t1" was sent and the answer names "t2", the reason is the mismatch; if valid is false, it
    // is the backend's own text, which may be empty.
    if (!verdict->valid || verdict->transactionId != purchase.transactionId ||
        verdict->productId != purchase.productId) {
        const std::string reason =
            verdict->valid ? "the answer names another purchase" : verdict->reason;
        engine::log::Error("[Store] The backend refused the receipt of " + Describe(purchase) +
                           ": " + reason);
        co_return Ended(PlatformPurchaseStatus::Refused, "the receipt was refused: " + reason);
    }
    PlatformPurchaseResult result;
    result.status = PlatformPurchaseStatus::Validated;
    // The payload is taken from billing's purchase, so one validated at a later start carries it
    // just as a fresh one does.
    result.purchase = {std::move(purchase.productId), std::move(purchase.transactionId),
                       std::move(purchase.payload)};
    co_return result;
}

// To be called only once the grant is saved, because closing the purchase ends its chance of being
// validated again at the next start.
void StorePlatformPurchaseService::Acknowledge(const ValidatedPurchase& purchase) {
    if (billing_.Acknowledge(purchase.transactionId)) {
        return;
    }
    engine::log::Error("[Store] Billing did not close the granted purchase " + purchase.identifier +
                       " (transaction " + purchase.transactionId +
                       "); it is closed at the next start and not granted again");
    // The whole stored set is read and written back with one more id, so earlier unclosed
    // transactions are kept; repeating an id changes nothing.
    std::set<std::string> granted = GrantedUnacknowledged();
    granted.insert(purchase.transactionId);
    KeepGrantedUnacknowledged(granted);
}

engine::Task<std::vector<ValidatedPurchase>>
StorePlatformPurchaseService::ValidatedOpenPurchases() {
    std::vector<ValidatedPurchase> validated;
    const std::string account = AccountId();
    std::set<std::string> granted = GrantedUnacknowledged();
    // Kept for comparison at the end, so the settings are written only if the set changed.
    const std::set<std::string> grantedBefore = granted;
    std::set<std::string> stillOpen;
    for (engine::BillingPurchase& open : billing_.OpenPurchases()) {
        // Copied before the purchase is moved into Validate below; the pruning after the loop
        // needs the id of each purchase seen here.
        stillOpen.insert(open.transactionId);
        // Tested before the account, since a granted purchase only needs closing, whoever is
        // signed in. If billing fails again the id stays in the set, and the purchase is still
        // skipped rather than returned for a second grant.
        if (granted.contains(open.transactionId)) {
            if (billing_.Acknowledge(open.transactionId)) {
                granted.erase(open.transactionId);
            }
            continue;
        }
        if (account.empty() || open.accountId != account) {
            engine::log::Warning(
                "[Store] The open purchase " + Describe(open) + " is not " +
                (account.empty() ? "checked: no account is signed in" : "the signed-in account's") +
                "; it stays open");
            continue;
        }
        const engine::Task<PlatformPurchaseResult> validating = Validate(std::move(open));
        PlatformPurchaseResult result = co_await validating;
        // A refused purchase is just left out of the list; it stays open and is checked again on a
        // later call.
        if (result.status == PlatformPurchaseStatus::Validated) {
            validated.push_back(std::move(result.purchase));
        }
    }
    // Drops ids that billing did not list as open. With t1, t2 and t3 remembered, t1 and t2 open
    // and only t1 closing now, the loop leaves t2 and t3, and this step leaves t2 to be saved.
    std::erase_if(granted, [&](const std::string& id) { return !stillOpen.contains(id); });
    if (granted != grantedBefore) {
        KeepGrantedUnacknowledged(granted);
    }
    co_return validated;
}

std::optional<engine::BillingPrice> StorePlatformPurchaseService::Price(
    const std::string& identifier) const {
    return billing_.Price(identifier);
}

// A missing key reads as an empty list. Text that is not an array is logged and treated as empty,
// and entries that are not strings are skipped.
std::set<std::string> StorePlatformPurchaseService::GrantedUnacknowledged() const {
    std::set<std::string> transactions;
    const Json json = engine::ParseBoundedJson(settings_.GetString(kGrantedKey, "[]"));
    if (!json.is_array()) {
        engine::log::Error(std::string("[Store] ") + kGrantedKey + " does not read; ignored");
        return transactions;
    }
    for (const Json& id : json) {
        if (id.is_string()) {
            transactions.insert(id.get<std::string>());
        }
    }
    return transactions;
}

// An empty set removes the key, which reads back as the default "[]". A failed write is only
// logged, so the caller does not learn of it.
void StorePlatformPurchaseService::KeepGrantedUnacknowledged(
    const std::set<std::string>& transactions) {
    const engine::StorageResult kept =
        transactions.empty() ? settings_.DeleteKey(kGrantedKey)
                             : settings_.SetString(kGrantedKey, Json(transactions).dump());
    if (!kept) {
        engine::log::Error(std::string("[Store] ") + kGrantedKey +
                           " cannot be kept: " + kept.Error());
    }
}

}  // namespace game
