#pragma once

#include "engine/di/Declarations.h"

namespace game {

class IInventory;
class ITimeService;
class ProduceConverter;

// Claims each finished unit of an automatized producer into the inventory on the step it
// completes, and keeps production stopped while the stock is at the limit.
class ProduceAutoProccessor {
public:
    using Deps = engine::Deps<ProduceConverter, IInventory, ITimeService>;

    ProduceAutoProccessor(ProduceConverter& converter, IInventory& inventory,
                          ITimeService& timeService);

    void Process(float& deltaTime);
    void ProcessIsLimitReached();
    bool CanBeClaimed();

private:
    ProduceConverter& converter_;
    IInventory& inventory_;
    ITimeService& timeService_;
    bool isInventoryLimitReached_ = false;
};

}  // namespace game
