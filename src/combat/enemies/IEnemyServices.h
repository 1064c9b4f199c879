#pragma once

namespace game {

// Spawns enemies at spawn points; built with the spawning feature.
class IEnemySpawningService {
public:
    virtual ~IEnemySpawningService() = default;
};

// The rules that unlock enemy kinds.
class IEnemyUnlockService {
public:
    virtual ~IEnemyUnlockService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

// The pooled enemy instances.
class IEnemyPool {
public:
    virtual ~IEnemyPool() = default;
};

// Lets the enemies fight during the guidance that teaches the ultimate weapon.
class IEnemyGuidanceService {
public:
    virtual ~IEnemyGuidanceService() = default;
};

}  // namespace game
