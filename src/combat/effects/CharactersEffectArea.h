#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "world/triggers/CollisionTrigger.h"

namespace game {

class Character;

// A trigger volume that keeps the living characters inside and applies its effect to them on
// its own clock: the first tick in its first frame, then one every interval, for its lifetime
// (-1: for ever). A character that dies inside is dropped.
class CharactersEffectArea : public CollisionTrigger {
public:
    static constexpr float kEndlessLifetime = -1.0F;

    float effectApplyIntervalInSeconds = 1.0F;
    float defaultLifetime = kEndlessLifetime;

    static void Describe(engine::Schema<CharactersEffectArea>& s);

    void Setup(float lifetime);
    bool InfiniteLifetime() const { return defaultLifetime == kEndlessLifetime; }
    std::vector<Character*> AffectedCharacters() const;
    // One frame of `deltaTime` seconds.
    void Tick(float deltaTime);
    // Empties the list; kinds end their object on top.
    virtual void EndLifetime();

protected:
    virtual void ApplyEffect() {}

    void Awake() override;
    void Update() override;
    void OnEnter(engine::GameObject& triggeringObject) override;
    void OnExit(engine::GameObject& triggeringObject) override;

private:
    struct Affected {
        engine::Ref<Character> character;
        engine::ScopedSubscription death;
    };
    void DropDead();

    std::vector<Affected> affectedCharacters_;
    float lifetimeTimer_ = 0.0F;
    float tickTimer_ = 0.0F;
};

}  // namespace game
