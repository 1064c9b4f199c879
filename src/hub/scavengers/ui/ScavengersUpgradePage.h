#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Widget.h"

namespace game {

class IConfigsService;
class IGarageProgressService;
class IScavengersFacade;
class ISceneService;
class ISpriteFlight;
class IUiPool;
class ScavengersLevelWidget;
class ScavengersObjectiveWidget;
class ScavengersUnlockExpeditionWidget;

// The scavengers dialog's upgrade tab: one row per unclaimed upgrade of the current level. A
// claimed row flies its experience to the level display and shrinks away; the last one gone
// brings the next level's rows.
class ScavengersUpgradePage final : public Widget {
public:
    static constexpr float ANIMATION_DELAY_PER_OBJECTIVE = 0.06F;

    engine::Ref<engine::GameObject> upgradeNotification;
    engine::Ref<engine::RectTransform> objectivesHolder;
    engine::Ref<engine::GameObject> noAvailableUpgrades;
    engine::Ref<ScavengersUnlockExpeditionWidget> unlockExpeditionWidget;
    engine::Ref<ScavengersLevelWidget> scavengersLevelWidget;

    static void Describe(engine::Schema<ScavengersUpgradePage>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers, IConfigsService& configs, ISceneService& scenes,
                   IUiPool& uiPool, IGarageProgressService& garage, ISpriteFlight& flights);

    // A refresh started while another fills the rows supersedes it.
    engine::Task<void> Refresh();
    void Show();
    void OnDialogOpen() override { RefreshNotification(); }
    const std::vector<engine::Ref<ScavengersObjectiveWidget>>& ObjectiveWidgets() const {
        return objectiveWidgets_;
    }

protected:
    void OnDestroy() override;

private:
    engine::Task<void> Populate(int levelIndex, int generation);
    void ReturnRows();
    void OnClaim(ScavengersObjectiveWidget& row, int levelIndex, int upgradeIndex);
    void RowClosed(ScavengersObjectiveWidget& row);
    void RefreshNotification();

    IScavengersFacade* scavengers_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    ISpriteFlight* flights_ = nullptr;
    std::vector<engine::Ref<ScavengersObjectiveWidget>> objectiveWidgets_;
    // Grows at each rebuild, so a population that waited for a row knows it is stale.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
