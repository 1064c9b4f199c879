#pragma once

#include <memory>

#include "items/equipment/IRefundStrategy.h"

namespace game {

// Makes one short-lived strategy per refund request.
class IRefundStrategyFactory {
public:
    virtual ~IRefundStrategyFactory() = default;
    virtual std::unique_ptr<IRefundStrategy> CreateMerge(const ItemList& items) = 0;
    virtual std::unique_ptr<IRefundStrategy> CreateDowngrade(IItem& item) = 0;
    virtual std::unique_ptr<IRefundStrategy> CreateLevelDown(IItem& item) = 0;
};

}  // namespace game
