/*
 * Declares a read-only view of the shop record for the boost purchase; nothing is cached, so a
 * changed record shows at the next call.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "hub/scavengers/IScavengersOffersService.h"

namespace game {

class ISaveDataService;

class ScavengersOffersService final : public IScavengersOffersService {
public:
    using Deps = engine::Deps<ISaveDataService>;
    using Contracts = engine::Contracts<IScavengersOffersService>;

    explicit ScavengersOffersService(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}
    ~ScavengersOffersService() override;

    bool IsBoostPurchased() override;

private:
    // Not owned; it must outlive this service.
    ISaveDataService& saveDataService_;
};

}  // namespace game
