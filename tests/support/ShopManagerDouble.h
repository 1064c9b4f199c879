/*
 * Answers the shop manager contract with inert parts, so a test can derive from it and override
 * what it cares about. Crates and purchasing are member objects handed out by reference, so a
 * subscription made through one call is still there on the next. A purchase request is answered
 * through its callback before the call returns, and the events here stay silent until a test
 * raises them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/contracts/shop/IShopCrateManager.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/shop/ISoftPurchaseService.h"

namespace test_support {

// The shop manager's members a test does not look at: no crates, nothing can be paid (every
// request fails at once), every group unviewed. The record and availability are the test's.
class ShopManagerDouble : public game::IShopManager {
public:
    game::IShopCrateManager& Crates() override { return crates_; }
    game::ISoftPurchaseService& Purchasing() override { return purchasing_; }
    bool IsGroupViewed(game::ShopGroupType) override { return false; }
    engine::Event<>& OnShopNotificationViewed() override { return notificationViewed; }

    // Public so that a test can raise it; OnShopNotificationViewed hands out this same object.
    engine::Event<> notificationViewed;

private:
    struct NoCrates final : game::IShopCrateManager {
        void Initialize() override {}
        void HandleCratePurchasing(const game::CratePurchaseData*) override {}
        OpenedItems OpenCrate(game::CrateType, int, bool) override { return {}; }
        void CheckSaveData() override {}
        std::optional<std::vector<game::DropChance>> GetDropChances(game::CrateType) override {
            return std::nullopt;
        }
        engine::Event<const game::CratePurchaseData&, const OpenedItems&>& OnCratePurchased()
            override {
            return purchased;
        }
        engine::Event<const game::CratePurchaseData&, const OpenedItems&> purchased;
    };
    struct NoPurchasing final : game::ISoftPurchaseService {
        engine::Event<const game::ShopPurchase&>& OnPurchase() override { return purchased; }
        void TryPurchase(const game::ShopPurchase*, const std::string&,
                         ResultCallback onPurchase) override {
            // An empty callback is skipped; a given one runs inside this call, so the caller must
            // be ready for the failure before TryPurchase returns. The purchased event stays
            // silent, as nothing was bought.
            if (onPurchase) {
                onPurchase(game::PurchaseResult::PurchaseError);
            }
        }
        void RecordPurchase(const std::string&, int, bool) override {}
        void GainSoftCurrency(int, const std::string&) override {}
        void GainHardCurrency(int, const std::string&) override {}
        engine::Event<const game::ShopPurchase&> purchased;
    };
    NoCrates crates_;
    NoPurchasing purchasing_;
};

}  // namespace test_support
