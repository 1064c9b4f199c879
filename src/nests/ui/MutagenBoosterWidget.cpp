/*
 * Shows how many boosters the inventory holds. Two inventory subscriptions, alive between enable
 * and disable, share one handler that filters by key and calls Refresh, which reads the total
 * again instead of applying the change to the old number.
 */
#include "nests/ui/MutagenBoosterWidget.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"

namespace game {

void MutagenBoosterWidget::Describe(engine::Schema<MutagenBoosterWidget>& s) {
    s.Field("currentMutagenBoostersText", &MutagenBoosterWidget::currentMutagenBoostersText);
}

void MutagenBoosterWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MutagenBoosterWidget::Construct);
}

void MutagenBoosterWidget::Construct(IInventory& inventory) {
    inventory_ = &inventory;
}

void MutagenBoosterWidget::Refresh() {
    if (inventory_ == nullptr) {
        return;
    }
    engine::Text* text = currentMutagenBoostersText.Get();
    if (text == nullptr) {
        engine::log::Error("[MutagenBoosterWidget] " + gameObject()->Name() +
                           " has no currentMutagenBoostersText");
        return;
    }
    // No resource entry means none owned and is shown as 0.
    const Resource* owned = inventory_->GetResource(kBooster);
    text->SetText(std::to_string(owned != nullptr ? owned->Amount() : 0));
}

// Enabling subscribes without drawing; the number comes from a Refresh call or the next booster
// change.
void MutagenBoosterWidget::OnEnable() {
    Widget::OnEnable();
    if (inventory_ == nullptr) {
        return;
    }
    const auto onChange = [this](Resource& resource, int) {
        if (resource.Key() == kBooster) {
            Refresh();
        }
    };
    resourceAdded_ = engine::ScopedSubscription(inventory_->OnResourceAdded(), onChange);
    resourceRemoved_ = engine::ScopedSubscription(inventory_->OnResourceRemoved(), onChange);
}

// The handlers hold this widget's pointer, so both are dropped here and a disabled widget no
// longer reacts to the inventory.
void MutagenBoosterWidget::OnDisable() {
    resourceAdded_.Reset();
    resourceRemoved_.Reset();
    Widget::OnDisable();
}

}  // namespace game
