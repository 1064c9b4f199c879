/*
 * Stands in for the account session and the receipt-checking backend, so the purchase flow can run
 * in a test without a network. Each task is returned already completed, which lets callers read
 * the result at once. The backend records a request first, then either fails it as a transport
 * error or hands an answer text to the caller's reader. Unless a test sets that text, it is worked
 * out from the signed receipt in the payload.
 */
#include "tests/shop/store/StorePlatformDoubles.h"

#include "engine/billing/BillingReceipt.h"

namespace game::store_platform_test {

FakeSession::FakeSession(std::string userId) {
    // An empty id means signed out: account_ stays unset rather than holding an account with an
    // empty id.
    if (!userId.empty()) {
        account_ = gamekit::ApiAccount{};
        account_->user.id = std::move(userId);
    }
}

FakeSession::~FakeSession() = default;

engine::Task<gamekit::Response<>> FakeSession::Logout() {
    return engine::Task<gamekit::Response<>>::FromResult(gamekit::Response<>());
}

engine::Task<gamekit::Response<>> FakeSession::RefreshAccount() {
    ++refreshes;
    return engine::Task<gamekit::Response<>>::FromResult(
        refreshFailure ? gamekit::Response<>(*refreshFailure) : gamekit::Response<>());
}

engine::Task<gamekit::Response<>> FakeSession::RestoreSession(gamekit::RestoreReason) {
    return engine::Task<gamekit::Response<>>::FromResult(gamekit::Response<>());
}

engine::Task<void> FakeSession::AttemptRestoreSession() {
    return engine::CompletedTask();
}

FakeValidationBackend::FakeValidationBackend(std::string storePublicKey, std::string callerId)
    : storePublicKey_(std::move(storePublicKey)), callerId_(std::move(callerId)) {}

FakeValidationBackend::~FakeValidationBackend() = default;

engine::Task<gamekit::Response<>> FakeValidationBackend::SendRequest(
    std::string endpoint, std::optional<nlohmann::json> payload) {
    return SendReadingRequest(std::move(endpoint), std::move(payload), nullptr);
}

engine::Task<gamekit::Response<>> FakeValidationBackend::SendReadingRequest(
    std::string endpoint, std::optional<nlohmann::json> payload, AnswerReader read) {
    // Recording comes before the down check, so a test can also inspect requests that failed. A
    // missing payload is stored as JSON null, which keeps both lists the same length.
    endpoints.push_back(endpoint);
    payloads.push_back(payload.value_or(nlohmann::json()));
    if (down) {
        return engine::Task<gamekit::Response<>>::FromResult(
            gamekit::Response<>(gamekit::KitError::Transport("connection refused")));
    }
    // Check needs an object payload, because value() throws on JSON null; without a reader it is
    // not run. A refusal still counts as a successful response, since the verdict is only in the
    // text.
    if (read) {
        read(answer ? *answer : Check(payloads.back()));
    }
    return engine::Task<gamekit::Response<>>::FromResult(gamekit::Response<>());
}

std::string FakeValidationBackend::Check(const nlohmann::json& payload) const {
    const auto fields =
        engine::billing_receipt::Verify(payload.value("receipt", ""), storePublicKey_);
    // The empty test must come first, as the other two dereference fields. A genuine receipt is
    // still refused when it belongs to another account or names another product.
    if (!fields || fields->accountId != callerId_ ||
        fields->productId != payload.value("product_id", "")) {
        return nlohmann::json{{"valid", false}, {"reason", "refused by the test's backend"}}.dump();
    }
    return nlohmann::json{{"valid", true},
                          {"transaction_id", fields->transactionId},
                          {"product_id", fields->productId},
                          {"first", true}}
        .dump();
}

UnacknowledgingBilling::~UnacknowledgingBilling() = default;

}  // namespace game::store_platform_test
