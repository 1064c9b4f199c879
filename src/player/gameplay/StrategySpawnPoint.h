#pragma once

#include "player/gameplay/PlayerSpawnPoint.h"

namespace game {

class IPlayerGameplayFacade;
class IPlayerSpawnerService;

// A spawn point that sets its scene's spawn strategy when it is created, after injection.
class StrategySpawnPoint : public PlayerSpawnPoint {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerGameplayFacade& playerGameplayFacade);

protected:
    void Awake() final;
    // Logs what the scene left unset and sets nothing then.
    virtual void SetStrategy(IPlayerSpawnerService& spawner) = 0;

private:
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
};

}  // namespace game
