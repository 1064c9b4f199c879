#pragma once

#include "engine/di/Declarations.h"
#include "items/equipment/IRefundStrategyFactory.h"

namespace game {

class InstantiatorProvider;

// Makes each strategy through the current container's instantiator with the item or the list
// as its one explicit argument.
class RefundStrategyFactory final : public IRefundStrategyFactory {
public:
    using Deps = engine::Deps<InstantiatorProvider>;
    using Contracts = engine::Contracts<IRefundStrategyFactory>;

    explicit RefundStrategyFactory(InstantiatorProvider& instantiatorProvider)
        : instantiatorProvider_(instantiatorProvider) {}

    std::unique_ptr<IRefundStrategy> CreateMerge(const ItemList& items) override;
    std::unique_ptr<IRefundStrategy> CreateDowngrade(IItem& item) override;
    std::unique_ptr<IRefundStrategy> CreateLevelDown(IItem& item) override;

private:
    InstantiatorProvider& instantiatorProvider_;
};

}  // namespace game
