#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/billing/IBillingPlatform.h"
#include "engine/di/Declarations.h"
#include "engine/storage/StoredSettings.h"
#include "persistence/backend/ISessionHandler.h"
#include "shop/store/IStorePlatformPurchaseService.h"

namespace game::gamekit {
class IRpcHandler;
}

namespace game {

// Cash purchases through the device's billing, each receipt checked by the backend's
// "store_validate_purchase" for the signed-in account before anything may be granted. A paid
// purchase stays open in billing until acknowledged, so one whose grant a quit or a refusal
// interrupted is validated again at the next start. One acknowledged too late (billing could
// not keep the acknowledgement) is remembered in the stored settings, so it is closed at the
// next start and not granted again. Receipts are never logged.
class StorePlatformPurchaseService final : public IStorePlatformPurchaseService {
public:
    static constexpr const char* kValidateRpc = "store_validate_purchase";
    // The transactions whose grant was saved but which billing has not closed yet.
    static constexpr const char* kGrantedKey = "store_granted_unacknowledged";

    using Deps = engine::Deps<gamekit::ISessionHandler, gamekit::IRpcHandler,
                              engine::IBillingPlatform, engine::IStoredSettings>;
    StorePlatformPurchaseService(gamekit::ISessionHandler& session, gamekit::IRpcHandler& rpc,
                                 engine::IBillingPlatform& billing,
                                 engine::IStoredSettings& settings);
    ~StorePlatformPurchaseService() override;

    engine::Task<gamekit::Response<>> RefreshAccount() override;
    engine::Task<PlatformPurchaseResult> Purchase(std::string identifier,
                                                  std::string payload) override;
    void Acknowledge(const ValidatedPurchase& purchase) override;
    engine::Task<std::vector<ValidatedPurchase>> ValidatedOpenPurchases() override;
    std::optional<engine::BillingPrice> Price(const std::string& identifier) const override;

private:
    std::string AccountId() const;
    engine::Task<PlatformPurchaseResult> Validate(engine::BillingPurchase purchase);
    std::set<std::string> GrantedUnacknowledged() const;
    void KeepGrantedUnacknowledged(const std::set<std::string>& transactions);

    gamekit::ISessionHandler& session_;
    gamekit::IRpcHandler& rpc_;
    engine::IBillingPlatform& billing_;
    engine::IStoredSettings& settings_;
};

}  // namespace game
