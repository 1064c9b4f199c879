/*
 * Runs the scene's player: it takes services by injection, claims the scene-wide player slots,
 * starts the plugins and gathers their numbers for others. Injection has to come before Awake,
 * because Construct either claims the slots or removes the component, and Awake and Update do
 * nothing for an unclaimed player. The plugin components are fetched on first request and then
 * kept. Tear-down runs when a scene change starts and again on destruction, while the slots are
 * given up on destruction.
 */
#include "player/behaviour/PlayerBehaviour.h"

#include <utility>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/player/ScenePlayerHealth.h"
#include "foundation/scenes/ISceneService.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "ui/input/IInputService.h"

namespace game {

void PlayerBehaviour::Describe(engine::Schema<PlayerBehaviour>& s) {
    s.Base<Character>();
    s.Field("cameraFollowTargetConfig", &PlayerBehaviour::cameraFollowTargetConfig);
    // The embedded movement keeps its live state; the template sets its settings only.
    s.Computed(
        "movement",
        [](const PlayerBehaviour& player) -> PlayerMovementSettings { return player.movement; },
        [](PlayerBehaviour& player, PlayerMovementSettings settings) {
            // Assigning through the base type writes just the settings part of the object.
            static_cast<PlayerMovementSettings&>(player.movement) = std::move(settings);
        });
}

void PlayerBehaviour::InjectFrom(engine::IInstantiator& instantiator) {
    Character::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PlayerBehaviour::Construct);
}

void PlayerBehaviour::Construct(ISceneService& sceneService, IPlayerCoreFacade& playerCore,
                                IConfigsService& configsService,
                                IPlayerCalculatorFacade& playerCalculatorFacade,
                                IInputService& input) {
    input_ = &input;
    playerCore_ = &playerCore;
    playerCalculatorFacade_ = &playerCalculatorFacade;
    configsService_ = &configsService;
    // A duplicate returns before it takes the slots or subscribes, so claimed_ stays false and
    // Awake and Update pass it by. Injecting the same object twice is not treated as a duplicate.
    if (Instance() != nullptr && Instance() != this) {
        engine::log::Error(std::string(kDuplicateError) + " (\"" + gameObject()->Name() + "\")");
        gameObject()->DestroyComponent(*this);
        return;
    }
    SceneInstance<PlayerBehaviour>::Set(this);
    ScenePlayerHealth::Set(this);
    ScenePlayerSpeeds::Set(this);
    claimed_ = true;
    sceneService_ = &sceneService;
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Destruct(); });
}

void PlayerBehaviour::Awake() {
    if (claimed_) {
        Init();
    }
}

void PlayerBehaviour::OnInit() {
    InitPlugins();
    InitHealth(playerCalculatorFacade_->GetTotalHealth());
    // A newly equipped piece can change the calculated total, so the maximum health is asked for
    // again on each equip.
    equipped_ = engine::ScopedSubscription(playerCore_->Equipment().OnEquip(),
                                           [this](ItemType) { UpdateMaxHealth(); });
    movement.Init(*this, *playerCore_, *input_);
}

void PlayerBehaviour::Update() {
    if (claimed_) {
        movement.Process();
    }
}

void PlayerBehaviour::OnDestroy() {
    Destruct();
    SceneInstance<PlayerBehaviour>::Clear(this);
    ScenePlayerHealth::Clear(this);
    ScenePlayerSpeeds::Clear(this);
}

PlayerSpeeds PlayerBehaviour::Speeds() {
    PlayerSpeeds speeds;
    speeds.moveSpeed = movement.GetActualMoveSpeed();
    speeds.movementSpeedIncrease = movement.SpeedIncrease();
    speeds.movementSpeedOffset = movement.GetSpeedOffset();
    // GetPlugin goes through Plugins(), so an early call also initialises the plugins. The fields
    // of a missing plugin keep the defaults of PlayerSpeeds.
    if (const PlayerEquipment* equipment = GetPlugin<PlayerEquipment>()) {
        speeds.equipmentMovementMultiplier = equipment->GetMovementSpeedMultiplier();
        speeds.equipmentHarvestToolSpeedMultiplier = equipment->GetHarvestToolSpeedMultiplier();
    }
    if (const PlayerHarvesting* harvesting = GetPlugin<PlayerHarvesting>()) {
        speeds.harvestSpeed = harvesting->GetFinalSpeed();
        speeds.harvestSpeedIncrease = harvesting->SpeedIncrease();
        speeds.harvestingSpeedOverride = harvesting->SpeedOverride();
    }
    return speeds;
}

const std::vector<IPlayerPlugin*>& PlayerBehaviour::Plugins() {
    InitPlugins();
    return plugins_;
}

void PlayerBehaviour::InitPlugins() {
    if (pluginsFilled_) {
        return;
    }
    // Set before the loop because a plugin's Init may call GetPlugin, as PlayerHarvesting does,
    // which comes back here. The flag stops a second round of Init calls. A plugin found that way
    // may not have had its own Init yet.
    pluginsFilled_ = true;
    plugins_ = gameObject()->GetComponents<IPlayerPlugin>();
    for (IPlayerPlugin* plugin : plugins_) {
        plugin->Init(*this);
    }
}

void PlayerBehaviour::UpdateMaxHealth() {
    SetMaxHealth(playerCalculatorFacade_->GetTotalHealth());
}

// Reached from the scene-change event and again from OnDestroy, so each step must tolerate a
// repeat.
void PlayerBehaviour::Destruct() {
    equipped_.Reset();
    sceneChange_.Reset();
    movement.Dispose();
}

void PlayerBehaviour::PlaceAt(const engine::Transform& target) {
    // The controller would resolve the jump as a move.
    engine::CharacterController* controller = movement.characterController.Get();
    if (controller != nullptr) {
        controller->SetEnabled(false);
    }
    transform()->SetPositionAndRotation(target.Position(), target.Rotation());
    if (controller != nullptr) {
        controller->SetEnabled(true);
    }
    // Comes after the move so that the camera snaps to the new position and not to the old one.
    TeleportCameraToPlayer();
}

void PlayerBehaviour::TeleportCameraToPlayer() {
    FollowCamera(true);
}

void PlayerBehaviour::FollowCameraToPlayer() {
    FollowCamera(false);
}

void PlayerBehaviour::FollowCamera(bool snap) {
    if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) {
        camera->SetFollowTarget(*transform(), cameraFollowTargetConfig.Get(), false, snap, snap);
    }
}

DamageArgs PlayerBehaviour::CalculateFinalDamageArguments(DamageArgs rawDamage) {
    // Without the player core the armour counts as 0, and without the configs the multiplier is 1,
    // which leaves the damage as it came.
    const float armorStat =
        playerCore_ != nullptr ? playerCore_->Stats().GetStat(PlayerStatTypeId::Armor) : 0.0F;
    const int armor = engine::Mathf::TruncToInt(armorStat);
    const float multiplier =
        configsService_ != nullptr
            ? configsService_->RemoteGameConfig().bonusBalance.GetDamageReductionMultiplier(armor)
            : 1.0F;
    // Armour loses its fraction before the lookup, so 12.9 is looked up as 12. The damage is
    // rounded instead: a multiplier of 0.85 turns a hit of 15 into 12.75, which becomes 13.
    rawDamage.damage = engine::Mathf::RoundToInt(multiplier * static_cast<float>(rawDamage.damage));
    return rawDamage;
}

}  // namespace game
