/*
 * Declares the service between the code that changes the rig and the listeners that rebuild it. It
 * owns the current strategy and two events: one carries a single new part, the other asks for a
 * full refresh. Strategies come in through Adopt, and callers reach the current one through
 * GetStrategy or GetRigParts.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "player/core/IPlayerRigService.h"

namespace game {

class IAssets;

// The rig's message hub: the current strategy decides, the avatars' listeners build.
class PlayerRigService final : public IPlayerRigService {
public:
    using Deps = engine::Deps<IAssets, IPlayerRigStrategyFactory>;
    using Contracts = engine::Contracts<IPlayerRigService>;

    PlayerRigService(IAssets& assets, IPlayerRigStrategyFactory& playerRigStrategyFactory)
        : assets_(assets), playerRigStrategyFactory_(playerRigStrategyFactory) {}

    engine::Event<RigPartTemplate>& OnRigPartChangeRequested() override {
        return rigPartChangeRequested_;
    }
    engine::Event<>& OnRigRefreshRequested() override { return rigRefreshRequested_; }
    void SetRigPart(const std::string& rigPartReference) override;
    // Does not finish until a strategy has been adopted, so awaiting it in the code that must set
    // the strategy would never complete.
    engine::Task<std::vector<RigPartTemplate>> GetRigParts() override;
    void SetRigPart(RigPartTemplate part) override;
    // Null before the first Adopt. The pointer does not own the strategy, so fetch it again for
    // each use instead of keeping it across a strategy change.
    IPlayerRigStrategy* GetStrategy() override;
    void RefreshRig() override { rigRefreshRequested_.Raise(); }

protected:
    IPlayerRigStrategyFactory& StrategyFactory() override { return playerRigStrategyFactory_; }
    // Drops the service's hold on the previous strategy, which is destroyed here unless someone
    // else, such as a running GetRigParts, still shares it. Raises no event, so a rebuild has to
    // be requested with RefreshRig.
    void Adopt(std::shared_ptr<IPlayerRigStrategy> strategy) override {
        strategy_ = std::move(strategy);
    }

private:
    engine::Task<void> LoadAndRequest(std::string rigPartReference);

    // Shared so that a strategy replaced while it loads lives until its load is done.
    std::shared_ptr<IPlayerRigStrategy> strategy_;
    IAssets& assets_;
    IPlayerRigStrategyFactory& playerRigStrategyFactory_;
    engine::Event<RigPartTemplate> rigPartChangeRequested_;
    engine::Event<> rigRefreshRequested_;
};

}  // namespace game
