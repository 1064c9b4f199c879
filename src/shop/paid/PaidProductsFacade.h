/*
 * Declares the entry points that other code reaches through IPaidProductsFacade, with the
 * dependencies listed in Deps matching the constructor's parameters in type and order. The two gas
 * methods differ only in the key and ad settings they pass to one private coroutine.
 */
#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"

namespace game {

class IConfigsService;
class IInventory;
class IOfferFacade;
class IPlayerCalculatorFacade;
class UIManagerProvider;
struct RewardAdData;

// Opens the paid screens for the three common shortfalls: combat power, gas and gas masks.
class PaidProductsFacade final : public IPaidProductsFacade {
public:
    // Inventory keys: PaidGetResourceDialog::Setup looks them up with GetResource, and a key it
    // cannot resolve opens nothing.
    static constexpr const char* kGasKey = "Gas";
    static constexpr const char* kGasMasksKey = "ZombieNestsGasMask";

    using Deps = engine::Deps<IInventory, IConfigsService, UIManagerProvider,
                              IPlayerCalculatorFacade, IOfferFacade>;
    using Contracts = engine::Contracts<IPaidProductsFacade>;

    PaidProductsFacade(IInventory& inventory, IConfigsService& configsService,
                       UIManagerProvider& uiManagerProvider,
                       IPlayerCalculatorFacade& playerCalculatorFacade, IOfferFacade& offerFacade);

    void OpenLowCombatPowerDialog(int requiredCombatPower) override;
    void OpenGetMoreGasDialog(int requiredAmount, const std::string& adPlacementKey,
                              const std::string& hardOutcomeKey,
                              const std::string& source) override;
    void OpenGetMoreGasMasksDialog(int requiredAmount, const std::string& adPlacementKey,
                                   const std::string& hardOutcomeKey,
                                   const std::string& source) override;

private:
    // Takes its arguments by value because it suspends while the dialog is fetched; references to
    // the caller's strings could dangle by the time it resumes.
    engine::Task<void> OpenGetResourceDialog(std::string resourceKey, int requiredAmount,
                                             std::string adPlacementKey, std::string hardOutcomeKey,
                                             std::string source, RewardAdData adData);

    // Held by reference and not owned. The coroutine reads uiManagerProvider_ again after its
    // wait, so the facade and the provider must both outlive a pending request.
    IInventory& inventory_;
    IConfigsService& configsService_;
    UIManagerProvider& uiManagerProvider_;
    IPlayerCalculatorFacade& playerCalculatorFacade_;
    IOfferFacade& offerFacade_;
};

}  // namespace game
