#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "expeditions/ui/BossWidget.h"
#include "expeditions/ui/ExpeditionObjectivesWidget.h"
#include "expeditions/ui/LeaveExpeditionWidget.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class IChestRegistryService;
class ICameraPans;
class IConfigsService;
class IEnemyFacade;
class INpcEncounterRegistryService;
class IPlayerGameplayFacade;
class IUniqueItemRegistryService;

// The in-run HUD over the main one: the objective lines, the leave widget, the boss bar and the
// pan-to-nearest-objective button. The play states close and reopen it with the main HUD; the
// finisher closes it at the end.
class ExpeditionGameplayDialog final : public Dialog {
public:
    engine::Ref<ExpeditionObjectivesWidget> expeditionObjectivesWidget;
    engine::Ref<LeaveExpeditionWidget> leaveExpeditionWidget;
    engine::Ref<BossWidget> bossWidget;
    engine::Ref<Button> showNearestObjectiveButton;

    static void Describe(engine::Schema<ExpeditionGameplayDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Dialog::Construct;
    void Construct(ICameraPans& cameraPans, IConfigsService& configsService,
                   IEnemyFacade& enemyFacade, IPlayerGameplayFacade& playerGameplayFacade,
                   IChestRegistryService& chestRegistryService,
                   IUniqueItemRegistryService& uniqueItemRegistry,
                   INpcEncounterRegistryService& npcEncounterRegistry);

    ExpeditionObjectivesWidget* ExpeditionObjectives() const {
        return expeditionObjectivesWidget.Get();
    }
    LeaveExpeditionWidget* LeaveExpedition() const { return leaveExpeditionWidget.Get(); }
    BossWidget* Boss() const { return bossWidget.Get(); }
    // Boss arenas and scripted enemy introductions switch the pan off and on.
    void SetPanInteractable(bool interactable);
    // The pan button's click: a unique item first, else a chest, else an enemy.
    void ShowNearestObjective();
    void OnDestruct() override;

private:
    engine::Transform* NearestTarget();
    engine::Task<void> PanTo(engine::Transform& target);

    ICameraPans* cameraPans_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IEnemyFacade* enemyFacade_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    IChestRegistryService* chestRegistryService_ = nullptr;
    IUniqueItemRegistryService* uniqueItemRegistry_ = nullptr;
    INpcEncounterRegistryService* npcEncounterRegistry_ = nullptr;
    engine::ScopedSubscription clickSubscription_;
};

}  // namespace game
