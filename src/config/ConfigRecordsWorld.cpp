/*
 * Fills the type registry with the record types behind maps, enemies, areas and the shared lookup
 * data. Each call ties one C++ type to a text name, and the two are independent: one entry below
 * registers its type under a different name. The registry is passed in by reference and nothing is
 * kept here, so the caller decides when registration happens. Several of these types are the ones
 * ConfigsService asks for while it loads.
 */
#include "config/ConfigRecords.h"
#include "config/records/AreaConfigs.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/VehicleVisualsConfig.h"

namespace game {

// The records of the world, enemies, expeditions, hub and the shared databases.
void RegisterWorldConfigTypes(engine::TypeRegistry& types) {
    // ConfigsService reads this record first and takes its config groups out of it, so a load
    // cannot get further without it.
    types.Register<AssetCollectionConfig>("AssetCollectionConfig");
    types.Register<MapConfig>("MapConfig");
    // A character that never fights, such as the camp's survivor.
    types.Register<CharacterConfig>("CharacterConfig");
    types.Register<EnemyConfig2>("EnemyConfig2");
    // The loader requests the whole enemy ability group as this type. The kinds of ability that
    // follow are registered one by one under names of their own.
    types.Register<EnemyAbilityConfig>("EnemyAbilityConfig");
    types.Register<AttackEnemyAbilityConfig>("AttackEnemyAbilityConfig");
    types.Register<ChargeEnemyAbilityConfig>("ChargeEnemyAbilityConfig");
    types.Register<ExplodeEnemyAbilityConfig>("ExplodeEnemyAbilityConfig");
    types.Register<HookEnemyAbilityConfig>("HookEnemyAbilityConfig");
    types.Register<JumpEnemyAbilityConfig>("JumpEnemyAbilityConfig");
    types.Register<RicochetEnemyAbilityConfig>("RicochetEnemyAbilityConfig");
    types.Register<ShockwaveEnemyAbilityConfig>("ShockwaveEnemyAbilityConfig");
    types.Register<SkullEnemyAbilityConfig>("SkullEnemyAbilityConfig");
    types.Register<SmashEnemyAbilityConfig>("SmashEnemyAbilityConfig");
    types.Register<SpitEnemyAbilityConfig>("SpitEnemyAbilityConfig");
    types.Register<SpitRainEnemyAbilityConfig>("SpitRainEnemyAbilityConfig");
    types.Register<SpreadfireEnemyAbilityConfig>("SpreadfireEnemyAbilityConfig");
    types.Register<WindmillEnemyAbilityConfig>("WindmillEnemyAbilityConfig");
    types.Register<CannonAttackEnemyAbilityConfig>("CannonAttackEnemyAbilityConfig");
    types.Register<HammerSlamEnemyAbilityConfig>("HammerSlamEnemyAbilityConfig");
    types.Register<StompEnemyAbilityConfig>("StompEnemyAbilityConfig");
    types.Register<SuperJumpEnemyAbilityConfig>("SuperJumpEnemyAbilityConfig");
    types.Register<AreaConfig>("AreaConfig");
    types.Register<ExplosiveAreaConfig>("ExplosiveAreaConfig");
    // The held record with the truck models the garage reads.
    types.Register<VehicleVisualsConfig>("CarVisualsConfig");
    types.Register<ScavengersConfig>("ScavengersConfig");
    types.Register<GarageConfig>("GarageConfig");
    types.Register<ExpeditionZoneConfigEditor>("ExpeditionZoneConfigEditor");
    types.Register<EncounterDatabase>("EncounterDatabase");
    types.Register<EncounterConfig>("EncounterConfig");
    types.Register<LightConfig>("LightConfig");
    // Required by the load, which stops with an exception when the database record is missing.
    // Equipment, decoration visuals and material resources are read through it.
    types.Register<DatabaseConfig>("DatabaseConfig");
    types.Register<HapticsDb>("HapticsDb");
    types.Register<DecorationConfig>("DecorationConfig");
    types.Register<StatusConfig>("StatusConfig");
    types.Register<WireMiniGameConfig>("WireMiniGameConfig");
    types.Register<PieceGatherConfig>("PieceGatherConfig");
    types.Register<ZombieNestsVisualsConfig>("ZombieNestsVisualsConfig");
    types.Register<NpcConfig>("NpcConfig");
    types.Register<WorldGambleChestConfig>("WorldGambleChestConfig");
    types.Register<CameraFollowTargetConfig>("CameraFollowTargetConfig");
    types.Register<BossLevelConfig>("BossLevelConfig");
}

}  // namespace game
