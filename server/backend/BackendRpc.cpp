#include <algorithm>
#include <cctype>

#include "engine/billing/BillingReceipt.h"
#include "engine/schema/JsonInterop.h"
#include "server/backend/ApiError.h"
#include "server/backend/BackendService.h"

// The remote procedures the game calls.
namespace localserver::backend {

nlohmann::json BackendService::CallRpc(const Caller& caller, std::string id,
                                       const std::string& payload) {
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (id == kMetadataRpc) {
        return UpdateMetadataRpc(caller, payload);
    }
    if (id == kValidatePurchaseRpc) {
        return ValidatePurchaseRpc(caller, payload);
    }
    throw ApiError::NotFound("RPC function not found");
}

// Keeps the latest session variables the client reports. The override flag belongs to the
// server: once set there it stays, whatever the client sends back.
nlohmann::json BackendService::UpdateMetadataRpc(const Caller& caller, const std::string& payload) {
    const auto request = engine::ParseBoundedJson(payload);
    const auto invalid = [] { return ApiError::BadInput("Invalid metadata payload."); };
    if (request.is_discarded() || !request.is_object()) {
        throw invalid();
    }
    const auto override = request.value("override", nlohmann::json());
    const auto lastSession = request.value("last_session", nlohmann::json());
    if (!(override.is_null() || override.is_boolean()) ||
        !(lastSession.is_null() || lastSession.is_object())) {
        throw invalid();
    }
    for (const auto& value : lastSession.items()) {
        if (!value.value().is_string()) {
            throw invalid();
        }
    }
    std::lock_guard lock(mutex_);
    const auto user = FindUser(caller.userId);
    if (!user) {
        throw ApiError::NotFound("Account not found.");
    }
    auto metadata = engine::ParseBoundedJson(user->metadata);
    if (!metadata.is_object()) {
        metadata = nlohmann::json::object();
    }
    if (!metadata.value("override", nlohmann::json()).is_boolean() && override.is_boolean()) {
        metadata["override"] = override;
    }
    if (lastSession.is_object()) {
        metadata["last_session"] = lastSession;
    }
    Statement(db_, "UPDATE users SET metadata = ?, update_time = ? WHERE id = ?")
        .Bind(1, metadata.dump())
        .Bind(2, Now())
        .Bind(3, caller.userId)
        .Run();
    return nlohmann::json::object();
}

namespace {

constexpr std::size_t kMaxProductIdBytes = 256;

nlohmann::json Verdict(nlohmann::json answer) {
    return {{"payload", answer.dump()}};
}

nlohmann::json Refused(const std::string& reason) {
    return Verdict({{"valid", false}, {"reason", reason}});
}

}  // namespace

// Checks a store receipt for the caller: signed by the store's key, for the caller's account
// and the product asked, and not validated for another account before. A transaction belongs
// to the first account it was validated for; the same account may validate it again (a grant
// that a quit interrupted), told by "first": false. The answer is a verdict, never the
// receipt, and nothing here logs the receipt or the key.
nlohmann::json BackendService::ValidatePurchaseRpc(const Caller& caller,
                                                   const std::string& payload) {
    const auto request = engine::ParseBoundedJson(payload);
    const auto invalid = [] { return ApiError::BadInput("Invalid purchase payload."); };
    if (request.is_discarded() || !request.is_object()) {
        throw invalid();
    }
    const auto product = request.value("product_id", nlohmann::json());
    const auto receipt = request.value("receipt", nlohmann::json());
    if (!product.is_string() || !receipt.is_string() ||
        product.get_ref<const std::string&>().empty() ||
        product.get_ref<const std::string&>().size() > kMaxProductIdBytes) {
        throw invalid();
    }
    const std::string publicKey = Settings().storePublicKey;
    if (publicKey.empty()) {
        return Refused("no store key is configured");
    }
    const auto fields = engine::billing_receipt::Verify(receipt.get<std::string>(), publicKey);
    if (!fields) {
        return Refused("the receipt is not signed by the store");
    }
    if (fields->accountId != caller.userId) {
        return Refused("the receipt is for another account");
    }
    if (fields->productId != product.get<std::string>()) {
        return Refused("the receipt is for another product");
    }
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    Statement owner(db_, "SELECT user_id FROM validated_purchases WHERE transaction_id = ?");
    bool first = true;
    if (owner.Bind(1, fields->transactionId).Step()) {
        if (owner.Text(0) != caller.userId) {
            return Refused("the transaction was validated for another account");
        }
        first = false;
    } else {
        Statement(db_,
                  "INSERT INTO validated_purchases (transaction_id, user_id, product_id, "
                  "validate_time) VALUES (?, ?, ?, ?)")
            .Bind(1, fields->transactionId)
            .Bind(2, caller.userId)
            .Bind(3, fields->productId)
            .Bind(4, Now())
            .Run();
    }
    transaction.Commit();
    return Verdict({{"valid", true},
                    {"transaction_id", fields->transactionId},
                    {"product_id", fields->productId},
                    {"first", first}});
}

std::optional<std::string> BackendService::ValidatedPurchaseOwner(
    const std::string& transactionId) {
    std::lock_guard lock(mutex_);
    Statement owner(db_, "SELECT user_id FROM validated_purchases WHERE transaction_id = ?");
    if (!owner.Bind(1, transactionId).Step()) {
        return std::nullopt;
    }
    return owner.Text(0);
}

}  // namespace localserver::backend
