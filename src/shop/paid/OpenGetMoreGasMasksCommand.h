/*
 * Declares the command that the container builds from Deps and offers under its contract. It keeps
 * references to its services and no state of its own between calls.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"

namespace game {

class ILocalizationService;
class IPaidProductsFacade;
class IZombieNestsCoreFacade;
class UIManagerProvider;

// The nests screens' way to more gas masks; each screen has its own (bound transient).
class OpenGetMoreGasMasksCommand final : public IOpenGetMoreGasMasksCommand {
public:
    static constexpr float kLimitTextLifetime = 1.0F;
    // A localization key, looked up by Open before it is shown.
    static constexpr const char* kLimitReached = "LIMIT_REACHED";

    using Deps = engine::Deps<IZombieNestsCoreFacade, IPaidProductsFacade, ILocalizationService,
                              UIManagerProvider>;
    using Contracts = engine::Contracts<IOpenGetMoreGasMasksCommand>;

    // The parameters stand in the same order as the types in Deps; change the two together.
    OpenGetMoreGasMasksCommand(IZombieNestsCoreFacade& nestsCore,
                               IPaidProductsFacade& paidProductsFacade,
                               ILocalizationService& localization,
                               UIManagerProvider& uiManagerProvider);

    void Open(const engine::RectTransform* anchor, int amountNeeded) override;

private:
    // References, not owned: the services must outlive the command.
    IZombieNestsCoreFacade& nestsCore_;
    IPaidProductsFacade& paidProductsFacade_;
    ILocalizationService& localization_;
    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
