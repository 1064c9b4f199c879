/*
 * Connects the in-run HUD's pan button to the services that know where objectives are. A click
 * picks one target by a fixed priority of kinds, then starts an asynchronous camera pan towards
 * it. Injection has to come before the first click, since it fills the service pointers and
 * subscribes to the button; destruction drops that subscription.
 */
#include "expeditions/ui/ExpeditionGameplayDialog.h"

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "expeditions/registries/IChestRegistryService.h"
#include "expeditions/registries/IUniqueItemRegistryService.h"
#include "expeditions/registries/LootUniqueItem.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/hub/INpcEncounterRegistryService.h"
#include "foundation/contracts/objectives/ICameraPans.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"

namespace game {

void ExpeditionGameplayDialog::Describe(engine::Schema<ExpeditionGameplayDialog>& s) {
    s.Field("expeditionObjectivesWidget", &ExpeditionGameplayDialog::expeditionObjectivesWidget);
    s.Field("leaveExpeditionWidget", &ExpeditionGameplayDialog::leaveExpeditionWidget);
    s.Field("bossWidget", &ExpeditionGameplayDialog::bossWidget);
    s.Field("showNearestObjectiveButton", &ExpeditionGameplayDialog::showNearestObjectiveButton);
}

void ExpeditionGameplayDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionGameplayDialog::Construct);
}

// Keeps plain pointers, so the services must outlive the dialog. The button is optional: without
// it nothing is subscribed. The click handler captures this, which is why OnDestruct resets the
// subscription.
void ExpeditionGameplayDialog::Construct(ICameraPans& cameraPans, IConfigsService& configsService,
                                         IEnemyFacade& enemyFacade,
                                         IPlayerGameplayFacade& playerGameplayFacade,
                                         IChestRegistryService& chestRegistryService,
                                         IUniqueItemRegistryService& uniqueItemRegistry,
                                         INpcEncounterRegistryService& npcEncounterRegistry) {
    cameraPans_ = &cameraPans;
    configsService_ = &configsService;
    enemyFacade_ = &enemyFacade;
    playerGameplayFacade_ = &playerGameplayFacade;
    chestRegistryService_ = &chestRegistryService;
    uniqueItemRegistry_ = &uniqueItemRegistry;
    npcEncounterRegistry_ = &npcEncounterRegistry;
    if (Button* button = showNearestObjectiveButton.Get()) {
        clickSubscription_ =
            engine::ScopedSubscription(button->OnClick, [this] { ShowNearestObjective(); });
    }
}

void ExpeditionGameplayDialog::OnDestruct() {
    Dialog::OnDestruct();
    clickSubscription_.Reset();
}

void ExpeditionGameplayDialog::SetPanInteractable(bool interactable) {
    if (Button* button = showNearestObjectiveButton.Get()) {
        button->SetInteractable(interactable, true);
    }
}

void ExpeditionGameplayDialog::ShowNearestObjective() {
    if (engine::Transform* target = NearestTarget()) {
        PanTo(*target).Forget();
    }
}

// The first registry that reports anything decides, and distance is compared only within that
// kind. With a chest 5 units away and a unique item 80 units away, the item is returned. If the
// chosen registry then gives no closest object, the result is null and the later kinds are not
// tried.
engine::Transform* ExpeditionGameplayDialog::NearestTarget() {
    const engine::Vector3 position = playerGameplayFacade_->GetPlayerPosition();
    if (uniqueItemRegistry_->HasAnyUniqueItem()) {
        LootUniqueItem* item = uniqueItemRegistry_->GetClosestUniqueItemTo(position);
        return item != nullptr ? item->transform() : nullptr;
    }
    if (chestRegistryService_->HasAnyChest()) {
        return chestRegistryService_->GetClosestChestTransformTo(position);
    }
    if (enemyFacade_->HasAnyEnemy()) {
        ActorEnemy* enemy = enemyFacade_->GetClosestEnemyTo(position);
        return enemy != nullptr ? enemy->transform() : nullptr;
    }
    if (npcEncounterRegistry_->HasAnyNpcEncounter()) {
        return npcEncounterRegistry_->GetClosestNpcTo(position);
    }
    return nullptr;
}

engine::Task<void> ExpeditionGameplayDialog::PanTo(engine::Transform& target) {
    // A click during a running pan is dropped, not queued.
    if (cameraPans_->IsCameraPanning()) {
        co_return;
    }
    // The target is a plain reference and the dialog is reached through this, and either can be
    // destroyed while the configuration loads. Both watches must therefore be taken before the
    // co_await.
    const engine::LifetimeWatch targetAlive = target.Watch();
    const engine::LifetimeWatch alive = Watch();
    const auto config = co_await configsService_->GetObjectiveCameraFollowTargetConfig();
    // Members and the target may be used only past this check. A null configuration ends the pan
    // quietly.
    if (alive.Expired() || targetAlive.Expired() || config == nullptr) {
        co_return;
    }
    // The position is read after the wait, so a target that has moved meanwhile is panned to where
    // it is now.
    cameraPans_->PlayCameraPan(ICameraBehaviour::Instance(), target.Position(), *config, nullptr,
                               true);
}

}  // namespace game
