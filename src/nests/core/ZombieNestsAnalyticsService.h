/*
 * Gathers the figures of the current nest run and of the player and passes them to the analytics
 * service. The three Send methods share two private fill steps, so a field added to an earlier
 * step also appears in the events built on it. The class keeps no run data, only references to the
 * services it asks.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsAnalyticsService.h"

namespace game {

class IAnalyticsService;
class IHarvestToolUpgrade;
class IPlayerCalculatorFacade;
class IPlayerCoreFacade;
class IZombieNestsPiggyBankService;
// Forward declarations are enough for the two payloads, since the fill steps take them by
// reference.
struct ZombieNestFailedData;
struct ZombieNestStartedData;

// The run's and the player's figures, read at the moment of sending.
class ZombieNestsAnalyticsService final : public IZombieNestsAnalyticsService {
public:
    using Deps =
        engine::Deps<IAnalyticsService, IZombieNestsSaveService, IZombieNestsGlobalProgressService,
                     IZombieNestsCalculator, IPlayerCalculatorFacade, IHarvestToolUpgrade,
                     IPlayerCoreFacade, IZombieNestsPiggyBankService>;
    using Contracts = engine::Contracts<IZombieNestsAnalyticsService>;

    // The parameters stand in the same order as the types in Deps; keep the two lists in step.
    ZombieNestsAnalyticsService(IAnalyticsService& analytics, IZombieNestsSaveService& saves,
                                IZombieNestsGlobalProgressService& globalProgress,
                                IZombieNestsCalculator& calculator,
                                IPlayerCalculatorFacade& playerCalculator,
                                IHarvestToolUpgrade& toolUpgrade, IPlayerCoreFacade& player,
                                IZombieNestsPiggyBankService& piggyBank)
        : analytics_(analytics),
          saves_(saves),
          globalProgress_(globalProgress),
          calculator_(calculator),
          playerCalculator_(playerCalculator),
          toolUpgrade_(toolUpgrade),
          player_(player),
          piggyBank_(piggyBank) {}

    void SendNestStarted() override;
    void SendNestFailed() override;
    void SendNestCompleted() override;

private:
    // Fills the part common to all three events.
    void FillStarted(ZombieNestStartedData& data);
    // Calls FillStarted itself, so callers must not need to run it first.
    void FillFailed(ZombieNestFailedData& data);

    // None of these services is owned; all of them must outlive this object.
    IAnalyticsService& analytics_;
    IZombieNestsSaveService& saves_;
    IZombieNestsGlobalProgressService& globalProgress_;
    IZombieNestsCalculator& calculator_;
    IPlayerCalculatorFacade& playerCalculator_;
    IHarvestToolUpgrade& toolUpgrade_;
    IPlayerCoreFacade& player_;
    IZombieNestsPiggyBankService& piggyBank_;
};

}  // namespace game
