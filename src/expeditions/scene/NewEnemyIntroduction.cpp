/*
 * Holds the shared steps of a scripted enemy scene: borrowing an enemy from the pool, swapping its
 * behaviour tree, waiting for the player's arrival and cleaning up. A derived class calls
 * SetupCinematicEnemy, which saves the body's name and tree, and later SetupPreviousBehavior,
 * which puts them back. WaitForPlayerSpawn connects the truck's event to the derived Introduction
 * coroutine. Finish is the common way out, giving back pan and input before the object is
 * destroyed.
 */
#include "expeditions/scene/NewEnemyIntroduction.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/ai/InjectIntoAIBehavior.h"
#include "combat/enemies/IEnemyFacade.h"
#include "engine/behaviour/BehaviourTreeComponent.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/run/ExpeditionReferences.h"
#include "expeditions/scene/ExpeditionArriveTruck.h"
#include "expeditions/ui/ExpeditionGameplayDialog.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "ui/input/IInputService.h"

namespace game {

void NewEnemyIntroduction::Describe(engine::Schema<NewEnemyIntroduction>& s) {
    s.Field("trigger", &NewEnemyIntroduction::trigger);
}

void NewEnemyIntroduction::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &NewEnemyIntroduction::Construct);
}

void NewEnemyIntroduction::Construct(IZonesFacade& zonesFacade,
                                     ExpeditionReferences& expeditionReferences,
                                     IEnemyFacade& enemyFacade, IUIManager& uiManager,
                                     IInputService& input, engine::IInstantiator& instantiator) {
    zonesFacade_ = &zonesFacade;
    expeditionReferences_ = &expeditionReferences;
    enemyFacade_ = &enemyFacade;
    uiManager_ = &uiManager;
    input_ = &input;
    instantiator_ = &instantiator;
}

bool NewEnemyIntroduction::IsLevelCompleted() const {
    return zonesFacade_
        ->GetZoneLevelSaveData(ExpeditionZoneName::TrainCrash, zonesFacade_->CurrentLevelIndex())
        .isCompleted;
}

void NewEnemyIntroduction::LogError(const std::string& what) const {
    engine::log::Error("Enemy introduction \"" + gameObject()->Name() + "\" " + what);
}

void NewEnemyIntroduction::SetPanOnTapEnabled(bool enabled) {
    // The values are passed as parameters, not captured: parameters live in the coroutine's own
    // frame, while captures would die with this temporary lambda at the end of the statement. The
    // coroutine also never touches the introduction, so it can complete after Finish has destroyed
    // it, as long as the UI manager still exists.
    [](IUIManager& ui, bool value) -> engine::Task<void> {
        if (auto* hud = co_await ui.GetDialogAsync<ExpeditionGameplayDialog>()) {
            hud->SetPanInteractable(value);
        }
    }(*uiManager_, enabled)
                                          .Forget();
}

engine::Task<ActorEnemy*> NewEnemyIntroduction::SetupCinematicEnemy(
    EnemyType type, const engine::Transform& at, const std::string& name,
    engine::AssetRef<engine::behaviour::BehaviourTree> scripted) {
    const engine::LifetimeWatch alive = Watch();
    // Copied before the wait, so the spawn point's transform is not needed once the pool answers.
    const engine::Vector3 position = at.Position();
    const engine::Quaternion rotation = at.Rotation();
    const engine::Ref<ActorEnemy> taken{
        co_await enemyFacade_->Pool().TakeEnemy(type, enemyFacade_->GlobalLevel(), position, {})};
    if (alive.Expired()) {
        co_return nullptr;
    }
    if (!taken) {
        LogError("got no " + name + " from the enemy pool");
        co_return nullptr;
    }
    // Stored first, since SetupPreviousBehavior and DetachCinematicEnemy find the enemy through
    // this member.
    cinematicEnemy_ = taken;
    taken->transform()->SetPosition(position);
    taken->transform()->SetRotation(rotation);
    // Must be read before SetName, or the cinematic name would be restored later as the body's
    // own.
    previousName_ = taken->gameObject()->Name();
    taken->gameObject()->SetName(name);
    SetupEnemyBehaviorTree(*taken, std::move(scripted));
    // As a child the enemy shares the introduction's fate, so a scene whose enemy must outlive it
    // calls DetachCinematicEnemy before the object is destroyed.
    taken->transform()->SetParent(transform());
    co_return taken.Get();
}

void NewEnemyIntroduction::SetupEnemyBehaviorTree(
    ActorEnemy& enemy, engine::AssetRef<engine::behaviour::BehaviourTree> scripted) {
    auto* tree = enemy.GetComponent<engine::behaviour::BehaviourTreeComponent>();
    // Without a tree component the enemy is still handed back to the scene, just without a script
    // to act on.
    if (tree == nullptr) {
        LogError("found no behaviour tree on " + enemy.gameObject()->Name());
        return;
    }
    // The order matters: the running tree stops and is remembered before the swap, then injection
    // and PrepareScriptedTree work on the new tree, and enabling comes last so that its first run
    // finds dependencies and shared values in place.
    tree->DisableBehaviour();
    previousBehavior_ = tree->behaviour;
    tree->startWhenEnabled = false;
    tree->SetBehaviour(std::move(scripted));
    InjectIntoAIBehavior::ForceInject(*tree, *instantiator_);
    PrepareScriptedTree(*tree);
    tree->EnableBehaviour();
}

void NewEnemyIntroduction::SetupPreviousBehavior() {
    ActorEnemy* enemy = cinematicEnemy_.Get();
    auto* tree = enemy != nullptr ? enemy->GetComponent<engine::behaviour::BehaviourTreeComponent>()
                                  : nullptr;
    // Nothing to restore when no enemy was taken, it is gone, or it has no tree component.
    if (tree == nullptr) {
        return;
    }
    enemy->gameObject()->SetName(previousName_);
    tree->DisableBehaviour();
    tree->SetBehaviour(previousBehavior_);
    // Injected again because SetBehaviour has just exchanged the tree that was injected during
    // setup.
    InjectIntoAIBehavior::ForceInject(*tree, *instantiator_);
    tree->EnableBehaviour();
}

void NewEnemyIntroduction::WaitForPlayerSpawn() {
    engine::GameObject* truckObject = expeditionReferences_->ExpeditionArriveTruck.Get();
    auto* truck =
        truckObject != nullptr ? truckObject->GetComponent<ExpeditionArriveTruck>() : nullptr;
    if (truck == nullptr) {
        LogError("found no arrival truck; it finishes at once");
        Finish();
        return;
    }
    playerSpawned_ = engine::ScopedSubscription(truck->OnPlayerSpawn(), [this] {
        // Makes the subscription one-shot, so a second spawn event cannot start the scene twice.
        playerSpawned_.Reset();
        Introduction().Forget();
    });
}

void NewEnemyIntroduction::DetachCinematicEnemy() {
    if (ActorEnemy* enemy = cinematicEnemy_.Get()) {
        enemy->transform()->SetParent(nullptr);
    }
}

void NewEnemyIntroduction::Finish() {
    if (finished_) {
        return;
    }
    // Set before the cleanup, so a call arriving during or after it returns at once.
    finished_ = true;
    playerSpawned_.Reset();
    engine::log::Info("Enemy introduction \"" + gameObject()->Name() + "\" finished");
    SetPanOnTapEnabled(true);
    input_->Toggle(true);
    // Comes before the destruction below, while the derived class can still detach its enemy and
    // reach its own scene objects.
    ReleaseSceneParts();
    if (engine::GameObject* pan = trigger.Get()) {
        pan->Destroy();
    }
    gameObject()->Destroy();
}

}  // namespace game
