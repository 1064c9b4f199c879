/*
 * Declares the lookup that answers where a resource comes from and opens the trader and courier
 * dialogs. It holds no state of its own beyond references to its three collaborators, which must
 * outlive it.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/economy/IResourceSupply.h"

namespace game {

class IConverterFacade;
class ITradeService;
class UIManagerProvider;

// Answers the world's guidance from the converters, the trader's trades and the scene's UI.
class ResourceSupply final : public IResourceSupply {
public:
    using Deps = engine::Deps<IConverterFacade, ITradeService, UIManagerProvider>;
    using Contracts = engine::Contracts<IResourceSupply>;

    ResourceSupply(IConverterFacade& converters, ITradeService& trades,
                   UIManagerProvider& uiManagerProvider)
        : converters_(converters), trades_(trades), uiManagerProvider_(uiManagerProvider) {}

    std::optional<ConverterMatch> FindConverterTo(const std::string& resourceKey) override;
    bool TraderOffers(const std::string& resourceKey) override;
    bool TryOpenTraderDialog() override;
    void OpenCourierDialog() override;

private:
    IConverterFacade& converters_;
    ITradeService& trades_;
    // The provider is kept instead of the UI manager, so that each call sees the manager current
    // at that moment.
    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
