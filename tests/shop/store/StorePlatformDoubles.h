#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/billing/LocalBillingPlatform.h"
#include "persistence/backend/IRpcHandler.h"
#include "persistence/backend/ISessionHandler.h"

namespace game::store_platform_test {

// The signed-in account, as far as the purchase flow reads it.
class FakeSession final : public gamekit::ISessionHandler {
public:
    explicit FakeSession(std::string userId);
    ~FakeSession() override;

    engine::Task<gamekit::Response<>> Logout() override;
    engine::Task<gamekit::Response<>> RefreshAccount() override;
    engine::Task<gamekit::Response<>> RestoreSession(gamekit::RestoreReason reason) override;
    engine::Task<void> AttemptRestoreSession() override;
    bool Initialized() const override { return true; }
    const gamekit::SessionPtr& Session() const override { return session_; }
    const std::optional<gamekit::ApiAccount>& Account() const override { return account_; }
    gamekit::RestoreReason LastRestoreReason() const override {
        return gamekit::RestoreReason::StartUp;
    }
    engine::Event<>& OnSessionChange() override { return changed_; }
    engine::Event<>& OnInitialized() override { return initialized_; }

    std::optional<gamekit::KitError> refreshFailure;
    int refreshes = 0;

private:
    gamekit::SessionPtr session_;
    std::optional<gamekit::ApiAccount> account_;
    engine::Event<> changed_;
    engine::Event<> initialized_;
};

// The backend's receipt check: by default it accepts what the store's key signed for the
// caller and the product asked, as the real one does; a test may take it down or have it
// answer something else.
class FakeValidationBackend final : public gamekit::IRpcHandler {
public:
    FakeValidationBackend(std::string storePublicKey, std::string callerId);
    ~FakeValidationBackend() override;

    engine::Task<gamekit::Response<>> SendRequest(std::string endpoint,
                                                  std::optional<nlohmann::json> payload) override;
    engine::Task<gamekit::Response<>> SendReadingRequest(std::string endpoint,
                                                         std::optional<nlohmann::json> payload,
                                                         AnswerReader read) override;

    bool down = false;
    // Set: answers this text whatever was asked.
    std::optional<std::string> answer;
    std::vector<std::string> endpoints;
    std::vector<nlohmann::json> payloads;

private:
    std::string Check(const nlohmann::json& payload) const;

    std::string storePublicKey_;
    std::string callerId_;
};

// Billing whose acknowledgements are never kept.
class UnacknowledgingBilling final : public engine::IBillingPlatform {
public:
    explicit UnacknowledgingBilling(engine::IBillingPlatform& billing) : billing_(billing) {}
    ~UnacknowledgingBilling() override;
    std::optional<engine::BillingPrice> Price(const std::string& productId) const override {
        return billing_.Price(productId);
    }
    engine::Task<engine::BillingResult> Purchase(engine::BillingRequest request) override {
        return billing_.Purchase(std::move(request));
    }
    bool Acknowledge(const std::string&) override { return false; }
    std::vector<engine::BillingPurchase> OpenPurchases() const override {
        return billing_.OpenPurchases();
    }

private:
    engine::IBillingPlatform& billing_;
};

}  // namespace game::store_platform_test
