/*
 * Two doubles for code that needs a player: a damageable that answers from a scene object, and a
 * gameplay facade that hands out whichever damageable a test assigns to it. Both borrow what they
 * point at, so the object must outlive the damageable, and the damageable its use through the
 * facade.
 */
#pragma once

#include <cstdlib>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace test_support {

// A player that only stands where its object is: it takes no damage and never dies.
class StandingPlayer : public game::IDamageable {
public:
    explicit StandingPlayer(engine::GameObject& object) : object_(object) {}
    engine::GameObject* GetGameObject() const override { return &object_; }
    engine::Transform* GetTransform() const override { return object_.transform(); }
    bool Alive() const override { return true; }
    game::Team Team() const override { return game::Team::Player; }
    // Reports itself as vulnerable although TakeDamage does nothing, so code that passes over
    // invincible targets still picks it.
    bool Invincible() const override { return false; }
    void TakeDamage(game::DamageArgs) override {}
    void SetDamageable(bool) override {}
    engine::Event<const game::DamageArgs&>& OnDamageTaken() override { return damageTaken_; }
    engine::Event<game::ActorView*, const game::DamageArgs&>& OnDeath() override { return death_; }

private:
    engine::GameObject& object_;
    engine::Event<const game::DamageArgs&> damageTaken_;
    engine::Event<game::ActorView*, const game::DamageArgs&> death_;
};

// The player's in-play services with only the player itself; the rest must not be reached.
class PlayerOnlyGameplay : public game::IPlayerGameplayFacade {
public:
    // These services return references, so there is no null to hand back; an unexpected call ends
    // the process instead.
    game::IPlayerCombatService& Combat() override { std::abort(); }
    game::IPlayerExpeditionService& Expedition() override { std::abort(); }
    game::IPlayerSpawnerService& Spawner() override { std::abort(); }
    game::IPlayerReviveService& Reviving() override { std::abort(); }
    game::IDamageable* GetPlayer() override { return player; }
    // The origin, wherever the player's object stands.
    engine::Vector3 GetPlayerPosition() override { return engine::Vector3::zero; }
    game::IDamageable* player = nullptr;
};

}  // namespace test_support
