/*
 * Bundles the services an ultimate works with as plain pointers, using forward declarations so
 * that including it pulls in no service header.
 */
#pragma once

namespace engine {
class IInstantiator;
}

namespace game {

class IAssets;
class IConfigsService;
class IEnemyDeaths;
class IEnemyRegistry;
class IExplosionSpawner;
class IInputService;
class IPlayerCalculatorFacade;
class IPlayerCoreFacade;
class IPlayerGameplayFacade;
class ISceneService;
class ISounds;
class MapTypeProvider;

// What the combat plugin hands its ultimate, which passes it on to the four actions.
struct UltimateServices {
    // Each pointer starts null and is not owned here, so users test it before a call, as the
    // placed explosive does with core, explosions and sounds.
    IConfigsService* configs = nullptr;
    IAssets* assets = nullptr;
    engine::IInstantiator* instantiator = nullptr;
    ISceneService* sceneService = nullptr;
    MapTypeProvider* mapTypeProvider = nullptr;
    IExplosionSpawner* explosions = nullptr;
    IEnemyDeaths* enemyDeaths = nullptr;
    IEnemyRegistry* enemies = nullptr;
    IPlayerCalculatorFacade* calculator = nullptr;
    IPlayerGameplayFacade* gameplay = nullptr;
    IPlayerCoreFacade* core = nullptr;
    IInputService* input = nullptr;
    ISounds* sounds = nullptr;
};

}  // namespace game
