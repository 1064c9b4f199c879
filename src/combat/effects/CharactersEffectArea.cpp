/*
 * Tracks the characters inside a trigger volume and calls ApplyEffect on a timer until the
 * lifetime runs out. Enter and exit events maintain the list, and each entry carries its own
 * subscription to the character's death. Derived classes supply the effect and read the list
 * through AffectedCharacters.
 */
#include "combat/effects/CharactersEffectArea.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "player/behaviour/Character.h"

namespace game {

void CharactersEffectArea::Describe(engine::Schema<CharactersEffectArea>& s) {
    s.Field("effectApplyIntervalInSeconds", &CharactersEffectArea::effectApplyIntervalInSeconds);
    s.Field("defaultLifetime", &CharactersEffectArea::defaultLifetime);
}

void CharactersEffectArea::Awake() {
    lifetimeTimer_ = defaultLifetime;
    CollisionTrigger::Awake();
}

void CharactersEffectArea::Setup(float lifetime) {
    // The default is overwritten too, because InfiniteLifetime reads it and not the timer; passing
    // -1 therefore makes the area endless.
    defaultLifetime = lifetime;
    lifetimeTimer_ = lifetime;
}

std::vector<Character*> CharactersEffectArea::AffectedCharacters() const {
    // Returns a separate list, because an effect may kill a character and its death event erases
    // entries from affectedCharacters_ while the caller is still looping.
    std::vector<Character*> characters;
    for (const Affected& affected : affectedCharacters_) {
        if (Character* character = affected.character.Get()) {
            characters.push_back(character);
        }
    }
    return characters;
}

void CharactersEffectArea::Update() {
    Tick(engine::Time::DeltaTime());
}

void CharactersEffectArea::Tick(float deltaTime) {
    // Lifetime goes first, so the step that ends it applies no effect.
    if (!InfiniteLifetime()) {
        if (lifetimeTimer_ > 0.0F) {
            lifetimeTimer_ -= deltaTime;
        }
        if (lifetimeTimer_ <= 0.0F) {
            EndLifetime();
            return;
        }
    }
    // The step that uses up the wait only subtracts, and the next one applies. With an interval of
    // 1 and steps of 0.25, call 1 applies, calls 2 to 5 count down to 0 and call 6 applies again.
    if (tickTimer_ > 0.0F) {
        tickTimer_ -= deltaTime;
        return;
    }
    tickTimer_ = effectApplyIntervalInSeconds;
    ApplyEffect();
}

void CharactersEffectArea::EndLifetime() {
    affectedCharacters_.clear();
}

void CharactersEffectArea::OnEnter(engine::GameObject& triggeringObject) {
    CollisionTrigger::OnEnter(triggeringObject);
    auto* character = triggeringObject.GetComponent<Character>();
    // Dead characters and ones already listed are refused, so a repeated enter event cannot make a
    // character suffer the effect twice per tick.
    if (character == nullptr || character->CurrentHealth() < 1 ||
        std::ranges::any_of(affectedCharacters_, [&](const Affected& affected) {
            return affected.character.Get() == character;
        })) {
        return;
    }
    affectedCharacters_.push_back(
        {character, engine::ScopedSubscription(character->OnDie(), [this] { DropDead(); })});
}

void CharactersEffectArea::OnExit(engine::GameObject& triggeringObject) {
    CollisionTrigger::OnExit(triggeringObject);
    const auto* character = triggeringObject.GetComponent<Character>();
    std::erase_if(affectedCharacters_, [&](const Affected& affected) {
        return character != nullptr && affected.character.Get() == character;
    });
}

void CharactersEffectArea::DropDead() {
    // The death event does not say who died, so the whole list is checked; this relies on the
    // health being below 1 by the time the event fires.
    std::erase_if(affectedCharacters_, [](const Affected& affected) {
        const Character* character = affected.character.Get();
        return character == nullptr || character->CurrentHealth() < 1;
    });
}

}  // namespace game
