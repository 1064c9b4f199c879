/*
 * Declares the refund service that callers reach through IEquipmentRefundFacade, built by the
 * container from a strategy factory.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "items/equipment/IEquipmentRefundFacade.h"

namespace game {

class IRefundStrategyFactory;

// One strategy per request from the factory; the facade keeps nothing but its event.
class EquipmentRefundFacade final : public IEquipmentRefundFacade {
public:
    using Deps = engine::Deps<IRefundStrategyFactory>;
    using Contracts = engine::Contracts<IEquipmentRefundFacade>;

    // Keeps a reference to the factory, which therefore has to outlive the facade.
    explicit EquipmentRefundFacade(IRefundStrategyFactory& refundStrategyFactory)
        : _refundStrategyFactory(refundStrategyFactory) {}

    void DowngradeRefund(IItem& item) override;
    void LevelDownRefund(IItem& item) override;
    void MergeRefund(const ItemList& items) override;
    ItemList GetRefundedItemsDowngrade(IItem& item) override;
    ItemList GetRefundedItemsLevelDown(IItem& item) override;
    ItemList GetRefundedItemsMerge(const ItemList& items) override;
    std::string GetHeader(RefundTypeId type) override;
    std::string GetDescription(RefundTypeId type) override;
    std::string GetSubmit(RefundTypeId type) override;
    // Returned as a mutable reference so that listeners can subscribe; the same event serves all
    // refund types, and the argument tells them apart.
    engine::Event<RefundTypeId>& OnRefund() override { return refunded_; }

private:
    IRefundStrategyFactory& _refundStrategyFactory;
    // Raised only after a successful refund, never by the list or text requests.
    engine::Event<RefundTypeId> refunded_;
};

}  // namespace game
