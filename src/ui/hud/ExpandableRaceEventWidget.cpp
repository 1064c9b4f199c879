/*
 * Gives a panel the fixed one-element height when it is enabled with a single active element, or
 * when one of two products is bought while it is enabled. Each disable also closes the panel.
 */
#include "ui/hud/ExpandableRaceEventWidget.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"

namespace game {

void ExpandableRaceEventWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpandableRaceEventWidget::Construct);
}

void ExpandableRaceEventWidget::Construct(IStoreFacade& storeFacade) {
    storeFacade_ = &storeFacade;
}

void ExpandableRaceEventWidget::OnEnable() {
    ExpandableWidget::OnEnable();
    if (storeFacade_ != nullptr) {
        purchased_ = engine::ScopedSubscription(
            storeFacade_->Purchaser().OnPurchased(),
            [this](StoreProductTypeId product) { OnPurchased(product); });
    }
    // Comes before the count, so the count sees the elements' refreshed state.
    UpdateExpandableElementsViews();
    if (GetActiveElements().size() == 1) {
        if (auto* rect = GetRectTransform()) {
            // Ends tweens on the rect first, since a running size tween could overwrite the height
            // set here; the width is kept.
            engine::TweenManager::Current().KillTarget(rect, true);
            rect->SetSizeDelta({rect->SizeDelta().x, SINGLE_ELEMENT_PANEL_HEIGHT});
        }
    }
}

void ExpandableRaceEventWidget::OnDisable() {
    purchased_.Reset();
    CloseWidget();
    ExpandableWidget::OnDisable();
}

void ExpandableRaceEventWidget::OnPurchased(StoreProductTypeId product) {
    if (product == StoreProductTypeId::TripleDamage ||
        product == StoreProductTypeId::IncreasedLoot) {
        // The elements are not counted here: the product alone decides.
        ChangeWidgetSize(SINGLE_ELEMENT_PANEL_HEIGHT);
    }
}

}  // namespace game
