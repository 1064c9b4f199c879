#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "player/gameplay/PlayerSpawnPoint.h"

namespace game {

class IPlayerGameplayFacade;

// The camp hub's spawn point: the car for a player who has done nothing yet, else the centre.
class PlayerSpawnPointHub final : public PlayerSpawnPoint {
public:
    engine::Ref<engine::Transform> carSpawn;     // set in the scene
    engine::Ref<engine::Transform> centerSpawn;  // set in the scene

    static void Describe(engine::Schema<PlayerSpawnPointHub>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerGameplayFacade& playerGameplayFacade);

protected:
    void Awake() override;

private:
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
};

}  // namespace game
