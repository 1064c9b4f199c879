/*
 * Fills a type registry with the combat components, tying each class to the name by which
 * templates and scene files refer to it. The components of this list are registered directly;
 * spawner, AI and projectile types are added by their own functions at the end, into the same
 * registry. Registering is a template call on the class, which is why the headers of all the
 * listed components are included here.
 */
#include "combat/CombatTypes.h"

#include "combat/actors/AINavigation.h"
#include "combat/actors/ActorAnimations.h"
#include "combat/actors/ActorEnemy.h"
#include "combat/actors/ActorEnemySounds.h"
#include "combat/actors/ActorHealth.h"
#include "combat/actors/ActorHealthbarDisplay.h"
#include "combat/actors/ActorLocomotion.h"
#include "combat/actors/ActorSkin.h"
#include "combat/actors/ActorStunnable.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/AddWaypointOnNotify.h"
#include "combat/actors/AggresiveLocomotion.h"
#include "combat/actors/Boss.h"
#include "combat/actors/BossStats.h"
#include "combat/actors/Combat.h"
#include "combat/actors/DamageTextDisplay.h"
#include "combat/actors/DisableEffectsOnDeath.h"
#include "combat/actors/DropBossLootOnDeath.h"
#include "combat/actors/DropLootOnDeath.h"
#include "combat/actors/EnemyStats.h"
#include "combat/actors/HitEffectDisplay.h"
#include "combat/actors/Knockback.h"
#include "combat/actors/MachineGun.h"
#include "combat/actors/SpawnEnemiesOnHealthChange.h"
#include "combat/actors/WaypointOwner.h"
#include "combat/actors/ZombieEyeLightComponent.h"
#include "combat/ai/AiTypes.h"
#include "combat/bosses/BossIntroduction.h"
#include "combat/bosses/MovieStudioBossIntroduction.h"
#include "combat/damage/AlertOnExplode.h"
#include "combat/damage/AttractEnemiesOnDeath.h"
#include "combat/damage/StatusOwner.h"
#include "combat/effects/WorldDamageEffect.h"
#include "combat/enemies/SpawnerTypes.h"
#include "combat/projectiles/EnableWaypoint.h"
#include "combat/projectiles/ProjectileTypes.h"
#include "combat/projectiles/RangeIndicator.h"
#include "combat/projectiles/SpawnShadow.h"
#include "engine/render/LineRenderer.h"

namespace engine {
// Describes the line renderer with no fields, so a template can name the component but has no
// value of it to set through the schema. It stands in namespace engine, beside its parameter's
// types, so that argument-dependent lookup can find it from template code that calls Describe
// unqualified.
inline void Describe(Schema<LineRenderer>&) {}
}  // namespace engine

namespace game {

// The names are written out, not derived from the classes. Renaming a class therefore leaves
// existing data readable as long as its string stays, whereas changing a string cuts off the
// templates and scene files that use it. A new component needs both its header above and a row
// here.
void RegisterCombatTypes(engine::TypeRegistry& types) {
    types.Register<ActorView>("ActorView");
    types.Register<ActorHealth>("ActorHealth");
    types.Register<ActorEnemy>("ActorEnemy");
    types.Register<EnemyStats>("EnemyStats");
    types.Register<BossStats>("BossStats");
    types.Register<Boss>("Boss");
    types.Register<BossIntroduction>("BossIntroduction");
    types.Register<MovieStudioBossIntroduction>("MovieStudioBossIntroduction");
    types.Register<ActorHealthbarDisplay>("ActorHealthbarDisplay");
    types.Register<DamageTextDisplay>("DamageTextDisplay");
    types.Register<HitEffectDisplay>("HitEffectDisplay");
    types.Register<StatusOwner>("StatusOwner");
    types.Register<ActorAnimations>("ActorAnimations");
    types.Register<ActorLocomotion>("ActorLocomotion");
    types.Register<AggresiveLocomotion>("AggresiveLocomotion");
    types.Register<AINavigation>("AINavigation");
    types.Register<Combat>("Combat");
    types.Register<Knockback>("Knockback");
    types.Register<ActorStunnable>("ActorStunnable");
    types.Register<ActorSkin>("ActorSkin");
    types.Register<WaypointOwner>("WaypointOwner");
    types.Register<AlertOnExplode>("AlertOnExplode");
    types.Register<AttractEnemiesOnDeath>("AttractEnemiesOnDeath");
    types.Register<WorldDamageEffect>("WorldDamageEffect");
    // The one engine class in this list; its name is registered without the namespace, like the
    // others.
    types.Register<engine::LineRenderer>("LineRenderer");
    types.Register<RangeIndicator>("RangeIndicator");
    types.Register<SpawnShadow>("SpawnShadow");
    types.Register<EnableWaypoint>("EnableWaypoint");
    types.Register<ActorEnemySounds>("ActorEnemySounds");
    types.Register<DropLootOnDeath>("DropLootOnDeath");
    types.Register<DisableEffectsOnDeath>("DisableEffectsOnDeath");
    types.Register<ZombieEyeLightComponent>("ZombieEyeLightComponent");
    types.Register<MachineGun>("MachineGun");
    types.Register<DropBossLootOnDeath>("DropBossLootOnDeath");
    types.Register<AddWaypointOnNotify>("AddWaypointOnNotify");
    types.Register<SpawnEnemiesOnHealthChange>("SpawnEnemiesOnHealthChange");
    // The registry is passed on, so a caller that supplies its own gets these types there too, not
    // in the global one.
    RegisterSpawnerTypes(types);
    RegisterAiTypes(types);
    RegisterProjectileTypes(types);
}

}  // namespace game
