#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {

class InstantiatorProvider;

// Holds the play mode's revive strategy, made through the current scene's instantiator; a new
// one disposes the one before, and so does the end of the run.
class PlayerReviveService final : public IPlayerReviveService, public engine::IDisposable {
public:
    using Deps = engine::Deps<InstantiatorProvider>;
    using Contracts = engine::Contracts<IPlayerReviveService, engine::IDisposable>;

    explicit PlayerReviveService(InstantiatorProvider& instantiatorProvider)
        : instantiatorProvider_(instantiatorProvider) {}
    ~PlayerReviveService() override { Dispose(); }

    IPlayerReviveStrategy* CurrentStrategy() const override { return strategy_.get(); }
    void SetStrategy(ReviveStrategy strategy) override;
    void RevivePlayer() override;
    void ReviveRejected() override;
    void Dispose() override;

private:
    InstantiatorProvider& instantiatorProvider_;
    std::unique_ptr<IPlayerReviveStrategy> strategy_;
};

}  // namespace game
