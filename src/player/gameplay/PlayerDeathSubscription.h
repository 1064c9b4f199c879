#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/combat/IDamageable.h"

namespace game {

class IPlayerGameplayFacade;

// A revive strategy's hold on the deaths of the player that existed when it was made; without
// a player it logs and follows nothing. Dropping it or Dispose ends the subscription.
class PlayerDeathSubscription {
public:
    static constexpr const char* kNoPlayerError =
        "[PlayerReviveService] No player to follow: the revive strategy reacts to no death";

    PlayerDeathSubscription(IPlayerGameplayFacade& playerGameplay, std::function<void()> onDeath);
    void Dispose() { death_.Reset(); }

private:
    engine::ScopedSubscription death_;
};

}  // namespace game
