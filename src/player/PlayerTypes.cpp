/*
 * Registers the player's components, widgets and dialogs with the engine's type registry, pairing
 * each class with a text name. The work is a single pass through RegisterPlayerTypes, which keeps
 * no state and creates none of the objects itself. The long include list belongs to it, as each
 * registered class needs its declaration visible here. The one other function supplies an empty
 * schema for a component that has nothing to set.
 */
#include "player/PlayerTypes.h"

#include "foundation/frame/UpdatableGameObject.h"
#include "player/behaviour/AnimationEvents.h"
#include "player/behaviour/CharacterVisuals.h"
#include "player/behaviour/PlacedExplosiveVisuals.h"
#include "player/behaviour/PlayerAnimation.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEffects.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/behaviour/PlayerLightComponent.h"
#include "player/behaviour/PlayerLookPoint.h"
#include "player/behaviour/PlayerObjectiveNavigation.h"
#include "player/behaviour/PowerupManager.h"
#include "player/behaviour/SpeedPowerupTimer.h"
#include "player/behaviour/TimerWidget.h"
#include "player/combat/CombatWeaponView.h"
#include "player/combat/CombatWeaponVisual.h"
#include "player/combat/CrossbowBehaviour.h"
#include "player/combat/Drone.h"
#include "player/combat/DroneLaser.h"
#include "player/combat/PlayerCombat.h"
#include "player/combat/ShotgunShellBehaviour.h"
#include "player/combat/UltimateWeaponButton.h"
#include "player/dialogs/DefeatDialog.h"
#include "player/dialogs/PaidReviveDialog.h"
#include "player/gameplay/PlayerSpawnPoint.h"
#include "player/gameplay/PlayerSpawnPointAirport.h"
#include "player/gameplay/PlayerSpawnPointHub.h"
#include "player/gameplay/PlayerSpawnPointTutorialZone.h"
#include "player/gameplay/PlayerSpawnPointWendrikIsland.h"
#include "player/rig/ArmaturePart.h"
#include "player/rig/PlayerRigListener.h"
#include "player/rig/Rig.h"
#include "player/rig/RigEffect.h"
#include "player/rig/RigPart.h"
#include "player/skins/SkinsDialog.h"
#include "player/skins/SkinsGridWidget.h"
#include "player/skins/SkinsOfferWidget.h"
#include "player/ui/CombatPowerWidgets.h"
#include "player/ui/StatTooltips.h"

namespace game {

// The component has no settings; the player template places it.
void Describe(engine::Schema<UpdatableGameObject>&) {}

// A new player type needs its header included above and its own line here. Registration is per
// class, so registering a base class does not cover the classes derived from it.
void RegisterPlayerTypes(engine::TypeRegistry& types) {
    // The name is a literal that the compiler does not compare with the class. Each one here
    // equals its class name, and renaming a class leaves the text as it was, so data that uses the
    // old name must be considered separately.
    types.Register<PlayerBehaviour>("PlayerBehaviour");
    types.Register<AtkTooltip>("AtkTooltip");
    types.Register<CPWidget>("CPWidget");
    types.Register<CPNotificationWidget>("CPNotificationWidget");
    types.Register<HpTooltip>("HpTooltip");
    types.Register<PlayerAnimation>("PlayerAnimation");
    types.Register<AnimationEvents>("AnimationEvents");
    types.Register<PlayerEquipment>("PlayerEquipment");
    types.Register<PlayerEffects>("PlayerEffects");
    types.Register<PlayerHarvesting>("PlayerHarvesting");
    types.Register<PlayerLookPoint>("PlayerLookPoint");
    types.Register<PlayerLightComponent>("PlayerLightComponent");
    types.Register<PlayerCombat>("PlayerCombat");
    // This name and the next differ only in their ending, and a swapped pair would still compile;
    // check type and text together when editing.
    types.Register<CombatWeaponView>("CombatWeaponView");
    types.Register<CombatWeaponVisual>("CombatWeaponVisual");
    types.Register<ShotgunShellBehaviour>("ShotgunShellBehaviour");
    types.Register<CrossbowBehaviour>("CrossbowBehaviour");
    types.Register<DefeatDialog>("DefeatDialog");
    types.Register<PaidReviveDialog>("PaidReviveDialog");
    types.Register<PlayerObjectiveNavigation>("PlayerObjectiveNavigation");
    // The general spawn point and the four place-specific ones are separate entries, each with its
    // own name, so a further spawn class needs a line of its own.
    types.Register<PlayerSpawnPoint>("PlayerSpawnPoint");
    types.Register<PlayerSpawnPointHub>("PlayerSpawnPointHub");
    types.Register<PlayerSpawnPointAirport>("PlayerSpawnPointAirport");
    types.Register<PlayerSpawnPointTutorialZone>("PlayerSpawnPointTutorialZone");
    types.Register<PlayerSpawnPointWendrikIsland>("PlayerSpawnPointWendrikIsland");
    // Its schema is the empty free function above, unlike RateUpDialog, which describes itself
    // through a static member. That function takes a schema of a game type, so an unqualified call
    // can find it by argument lookup as long as it stays in this namespace.
    types.Register<UpdatableGameObject>("UpdatableGameObject");
    types.Register<PlacedExplosiveVisuals>("PlacedExplosiveVisuals");
    types.Register<CharacterVisuals>("CharacterVisuals");
    types.Register<Drone>("Drone");
    types.Register<DroneLaser>("DroneLaser");
    types.Register<UltimateWeaponButton>("UltimateWeaponButton");
    types.Register<TimerWidget>("TimerWidget");
    types.Register<SpeedPowerupTimer>("SpeedPowerupTimer");
    types.Register<PowerupManager>("PowerupManager");
    // These lines cover the rig's component classes only; the factory for rig parts is a service
    // and is bound in PlayerProjectInstaller::BindRigFactory.
    types.Register<Rig>("Rig");
    types.Register<RigPart>("RigPart");
    types.Register<RigEffect>("RigEffect");
    types.Register<ArmaturePart>("ArmaturePart");
    types.Register<PlayerRigListener>("PlayerRigListener");
    // The skin screens are registered here, while the facade behind the skins feature is bound by
    // PlayerProjectInstaller::BindSkins; neither step performs the other.
    types.Register<SkinsDialog>("SkinsDialog");
    types.Register<SkinsGridWidget>("SkinsGridWidget");
    types.Register<SkinsOfferWidget>("SkinsOfferWidget");
}

}  // namespace game
