/*
 * Ties a unique-item button to a repair dialog. Awake subscribes to the dialog's opening, and each
 * opening turns the dialog's rows into items through the items factory, hands them to the base
 * class and refreshes the view. The base class then works out the level and handles clicks as it
 * does for items set in the scene. Until the first opening, or with no dialog set, the base's own
 * list stays in use.
 */
#include "expeditions/map/buttons/ExpeditionRepairableButtonWidget.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "expeditions/map/buttons/RepairUniqueItems.h"
#include "foundation/contracts/hub/IRepairDialogItems.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "ui/core/Button.h"

namespace game {

void ExpeditionRepairableButtonWidget::Describe(
    engine::Schema<ExpeditionRepairableButtonWidget>& s) {
    s.Base<ExpeditionUniqueItemButtonWidget>();
    s.Field("repairDialog", &ExpeditionRepairableButtonWidget::repairDialog);
}

void ExpeditionRepairableButtonWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ExpeditionUniqueItemButtonWidget::InjectFrom(instantiator);
    // The base's Construct is brought in beside this one, so the cast is needed to pick the
    // overload that takes the factory.
    instantiator.InjectMethod(
        *this, static_cast<void (ExpeditionRepairableButtonWidget::*)(IItemsFactory&)>(
                   &ExpeditionRepairableButtonWidget::Construct));
}

void ExpeditionRepairableButtonWidget::Construct(IItemsFactory& itemsFactory) {
    itemsFactory_ = &itemsFactory;
}

// The dialog and the button live together, so the subscription lasts as long as the button.
void ExpeditionRepairableButtonWidget::Awake() {
    ExpeditionUniqueItemButtonWidget::Awake();
    IRepairDialogItems* dialog = repairDialog.Get();
    if (dialog == nullptr) {
        engine::log::Error("[ExpeditionRepairableButtonWidget] " + Name() +
                           " has no repair dialog; it keeps its own items");
        return;
    }
    dialogOpened_ =
        engine::ScopedSubscription(dialog->OnOpened(), [this] { OnRepairDialogOpened(); });
}

void ExpeditionRepairableButtonWidget::OnRepairDialogOpened() {
    IRepairDialogItems* dialog = repairDialog.Get();
    if (dialog == nullptr || itemsFactory_ == nullptr) {
        return;
    }
    ReplaceItems(RepairUniqueItems(dialog->RepairItems(), [this](const std::string& key) {
        return itemsFactory_->GetUniqueItem(key);
    }));
    if (Button* button = expeditionButton.Get()) {
        button->transform()->SetAsLastSibling();
    }
    // Must follow ReplaceItems, because the view is worked out from the given items; an empty list
    // hides the button.
    UpdateView();
}

}  // namespace game
