#pragma once

#include <functional>

#include "engine/di/Declarations.h"
#include "foundation/contracts/expeditions/IExpeditionMapTransition.h"
#include "foundation/contracts/ui/UIManagerProvider.h"

namespace game {

// The way out of the map for a run started below it (the boss fight): the scene's levels
// dialog closes and its open map zooms into the zone. Without an open map the run starts at
// once.
class ExpeditionMapTransition final : public IExpeditionMapTransition {
public:
    using Deps = engine::Deps<UIManagerProvider>;
    using Contracts = engine::Contracts<IExpeditionMapTransition>;

    explicit ExpeditionMapTransition(UIManagerProvider& uiManagerProvider)
        : uiManagerProvider_(uiManagerProvider) {}

    void CloseZoneLevelsDialog() override;
    void PlayExpeditionStartAnimation(ExpeditionZoneName zone,
                                      std::function<void()> onCompleted) override;

private:
    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
