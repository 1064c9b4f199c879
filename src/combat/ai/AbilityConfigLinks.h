#pragma once

namespace game {

class EnemyAbilityConfig;

// A task that knows its ability's configuration: the first of them in an ability sequence
// names the sequence's configuration.
class IAbilityProvider {
public:
    virtual ~IAbilityProvider() = default;
    virtual const EnemyAbilityConfig* GetAbilityConfig() = 0;
};

// A task that tests against the configuration its ability sequence hands down.
class IAbilityReceiver {
public:
    virtual ~IAbilityReceiver() = default;
    virtual const EnemyAbilityConfig* GetEnemyAbilityConfig() const = 0;
    virtual void SetEnemyAbilityConfig(const EnemyAbilityConfig* config) = 0;
};

}  // namespace game
