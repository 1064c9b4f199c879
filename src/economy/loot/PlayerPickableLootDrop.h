#pragma once

#include "economy/loot/TimedLootDrop.h"
#include "foundation/utils/Constants.h"

namespace game {

// A timed drop on layer 6 that only the player character's own object collects, by trigger or
// by collision; contacts of anything else (enemies, thrown objects) leave it lying.
class PlayerPickableLootDrop : public TimedLootDrop {
public:
    static constexpr int kCollisionLayer = Constants::LOOT_LAYER;

    int GetPickupLayer() const override { return Constants::PLAYER_LAYER; }
    int GetCollisionLayer() const override { return kCollisionLayer; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void CollectOnPlayerContact(const engine::Collider& other);
};

}  // namespace game
