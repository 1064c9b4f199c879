/*
 * Decides whether a button to an expedition level is shown, how it looks and where a click leads.
 * Target joins the wanted items with the saved inventory into a short-lived object; UpdateView and
 * OnClicked each build their own, so a click goes by the inventory of that moment and not by what
 * was last drawn. Construct has to supply the services before either of them runs.
 */
#include "expeditions/map/buttons/ExpeditionUniqueItemButtonWidget.h"

#include <algorithm>
#include <memory>

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/UniqueItemTemplate.h"
#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/MapWarning.h"
#include "expeditions/map/ShowObject.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "persistence/records/InventorySaveData.h"
#include "ui/core/Button.h"

namespace game {

void ExpeditionUniqueItemButtonWidget::Describe(
    engine::Schema<ExpeditionUniqueItemButtonWidget>& s) {
    s.Field("expeditionButton", &ExpeditionUniqueItemButtonWidget::expeditionButton);
    s.Field("uniqueItems", &ExpeditionUniqueItemButtonWidget::uniqueItems);
    s.Field("expeditionAvailableVisual",
            &ExpeditionUniqueItemButtonWidget::expeditionAvailableVisual);
    s.Field("expeditionLockedVisual", &ExpeditionUniqueItemButtonWidget::expeditionLockedVisual);
}

void ExpeditionUniqueItemButtonWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ExpeditionUniqueItemButtonWidget::Construct);
}

void ExpeditionUniqueItemButtonWidget::Construct(IZonesFacade& zonesFacade,
                                                 ISaveDataService& saveDataService,
                                                 IFeatureUnlocks& featureUnlocks,
                                                 IUIManager& uiManager) {
    zonesFacade_ = &zonesFacade;
    saveDataService_ = &saveDataService;
    featureUnlocks_ = &featureUnlocks;
    uiManager_ = &uiManager;
    // OnEnable gives up while the services are missing, so a component enabled before its
    // injection is started here; one injected first waits for its normal OnEnable.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void ExpeditionUniqueItemButtonWidget::OnEnable() {
    if (zonesFacade_ == nullptr) {
        return;
    }
    if (Button* button = expeditionButton.Get()) {
        click_ = engine::ScopedSubscription(button->OnClick, [this] { OnClicked(); });
    }
    UpdateView();
}

void ExpeditionUniqueItemButtonWidget::OnDisable() {
    click_.Reset();
}

// The record is read anew for each check, so items picked up meanwhile count.
UniqueItemExpeditionTarget ExpeditionUniqueItemButtonWidget::Target() const {
    std::vector<UniqueItemTemplate> items;
    // Once items were given, even an empty list takes the place of the scene's templates.
    if (givenItems_) {
        items = *givenItems_;
    } else {
        for (const engine::AssetRef<engine::Template>& item : uniqueItems) {
            // References that resolve to no template are left out, and the rest keep their order,
            // which decides the item the button leads to.
            if (const engine::Template* itemTemplate = item.Get()) {
                items.push_back(ReadUniqueItemTemplate(*itemTemplate));
            }
        }
    }
    const std::shared_ptr<InventorySaveData> inventory =
        saveDataService_->LoadData<InventorySaveData>();
    // The check shares ownership of the record, so it stays valid after this method returns.
    // Without a record no item counts as collected, and the first in the list becomes the target.
    return UniqueItemExpeditionTarget(std::move(items), [inventory](const std::string& id) {
        return inventory != nullptr && std::find(inventory->collectedUniqueItemsIds.begin(),
                                                 inventory->collectedUniqueItemsIds.end(),
                                                 id) != inventory->collectedUniqueItemsIds.end();
    });
}

void ExpeditionUniqueItemButtonWidget::UpdateView() {
    const UniqueItemExpeditionTarget target = Target();
    // HasLevel is also true when nothing is missing, so the collected check is needed on its own
    // to hide the button.
    const bool shown = !target.AreAllItemsCollected() &&
                       featureUnlocks_->IsUnlocked(FeatureTypeId::Expeditions) &&
                       target.HasLevel(*zonesFacade_);
    if (Button* button = expeditionButton.Get()) {
        button->gameObject()->SetActive(shown);
    }
    // Also true when there is no level to lead to, but the button is hidden in that case. Exactly
    // one of the two visuals is asked for.
    const bool available = target.IsAvailable(*zonesFacade_);
    SetShown(expeditionAvailableVisual, available);
    SetShown(expeditionLockedVisual, !available);
}

void ExpeditionUniqueItemButtonWidget::OnClicked() {
    const UniqueItemExpeditionTarget target = Target();
    if (!target.IsAvailable(*zonesFacade_)) {
        // The warning appears at the button, or at this component when no button is set.
        const engine::Vector3 at =
            expeditionButton ? expeditionButton->transform()->Position() : transform()->Position();
        ShowMapWarning(uiManager_, at, kProgressFurther, kWarningLifetime);
        return;
    }
    // IsAvailable lets a target without a level pass, so the level itself still has to be checked
    // before it is read.
    const std::optional<SpecificExpedition> level = target.Level(*zonesFacade_);
    if (!level) {
        return;
    }
    uiManager_->OpenDialog<ExpeditionMapDialog>();
    if (auto* levels = uiManager_->GetDialog<ExpeditionZoneLevelsDialog>()) {
        levels->Open(level->zoneName, level->levelIndex, true).Forget();
    }
}

}  // namespace game
