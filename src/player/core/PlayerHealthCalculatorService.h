/*
 * Declares a calculator that derives health on demand from the trinkets, the configuration and the
 * player core. It stores no result, so each call reflects the stats and equipment at that moment.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "player/core/IPlayerHealthCalculatorService.h"

namespace game {

class IConfigsService;
class IPlayerCoreFacade;
class ITrinketsFacade;

// Health = hpPower * (1 + charm percent / 100) * (stat + base health + worn pieces +
// trinkets), rounded half to even.
class PlayerHealthCalculatorService final : public IPlayerHealthCalculatorService {
public:
    using Deps = engine::Deps<ITrinketsFacade, IConfigsService, IPlayerCoreFacade>;
    using Contracts = engine::Contracts<IPlayerHealthCalculatorService>;

    PlayerHealthCalculatorService(ITrinketsFacade& trinketsFacade, IConfigsService& configsService,
                                  IPlayerCoreFacade& playerCore);

    std::int32_t CalculateTotalHealth() override;
    // Leaves out only the percentage charms; hpPower still applies.
    std::int32_t CalculateHealthWithoutPercentage() override;

private:
    // The unrounded sum inside the last brackets of the formula, shared by both public methods.
    float FlatHealth();

    ITrinketsFacade& trinketsFacade_;
    IConfigsService& configsService_;
    IPlayerCoreFacade& playerCore_;
};

}  // namespace game
