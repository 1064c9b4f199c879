#pragma once

#include <memory>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/player/IReviveDialogs.h"

namespace game {

class InstantiatorProvider;

// Holds the play mode's revive strategy, made through the current scene's instantiator; a new
// one disposes the one before, and so does the end of the run.
class PlayerReviveService final : public IPlayerReviveService, public engine::IDisposable {
public:
    using Deps = engine::Deps<InstantiatorProvider, IReviveDialogs>;
    using Contracts = engine::Contracts<IPlayerReviveService, engine::IDisposable>;

    PlayerReviveService(InstantiatorProvider& instantiatorProvider, IReviveDialogs& dialogs)
        : instantiatorProvider_(instantiatorProvider), dialogs_(dialogs) {}
    ~PlayerReviveService() override { Dispose(); }

    IPlayerReviveStrategy* CurrentStrategy() const override { return strategy_.get(); }
    void SetStrategy(ReviveStrategy strategy) override;
    void RevivePlayer() override;
    void ReviveRejected() override;
    void Dispose() override;

private:
    InstantiatorProvider& instantiatorProvider_;
    // Handed to the paid strategies, which the scene's container makes.
    IReviveDialogs& dialogs_;
    std::unique_ptr<IPlayerReviveStrategy> strategy_;
};

}  // namespace game
