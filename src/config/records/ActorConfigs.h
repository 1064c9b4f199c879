#pragma once

#include <string>

#include "engine/assets/NamedAsset.h"

namespace game {

// Base of every actor's configuration, shared by all actors made from one template.
class ActorConfig : public engine::NamedAsset {
public:
    ~ActorConfig() override;

    static void Describe(engine::Schema<ActorConfig>& s);
};

// What every character has: its template, display name and the multipliers of its numbers.
class CharacterConfig : public ActorConfig {
public:
    ~CharacterConfig() override;

    // The actor template by catalog GUID or address, loaded only when an actor is made: a
    // loaded reference would read the template, whose view refers back to this configuration.
    std::string characterAssetRef;
    // Localization key of the display name.
    std::string uniqueName = "Character";
    float healthMultiplier = 1.0F;
    float speedMultiplier = 1.0F;
    // A knockback travels (1 - this) of its distance.
    float knockBackResistance = 0.0F;

    static void Describe(engine::Schema<CharacterConfig>& s);
};

// A character that looks for targets and fights them.
class AggressiveCharacterConfig : public CharacterConfig {
public:
    ~AggressiveCharacterConfig() override;

    float combatSpeedMultiplier = 1.0F;
    float aggroRange = 9.0F;

    static void Describe(engine::Schema<AggressiveCharacterConfig>& s);
};

}  // namespace game
