#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "world/triggers/CollisionTrigger.h"

namespace game {

class IActorHealth;

// A trigger for the player (layer 8). The player's death counts as leaving: ExitTrigger is
// raised and the player stays listed. While enabled it follows the scene's current player,
// waiting frame by frame until there is one.
class PlayerTrigger : public CollisionTrigger {
public:
    static constexpr int kPlayerLayer = 8;

    static void Describe(engine::Schema<PlayerTrigger>& s) { s.Base<CollisionTrigger>(); }

protected:
    engine::LayerMask CollisionLayers() const override { return engine::LayerBit(kPlayerLayer); }
    void Update() override;
    void OnDisable() override;

private:
    void HandlePlayerDeath() { InvokeExitTrigger(); }

    // The address alone could be a new player made where a destroyed one was.
    const IActorHealth* watchedPlayer_ = nullptr;
    std::weak_ptr<void> watchedAlive_;
    engine::ScopedSubscription playerDeath_;
};

}  // namespace game
