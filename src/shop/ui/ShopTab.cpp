/*
 * Ties one shop tab to its page. A click hands the tab's page type to the registered callback,
 * SetEnabled turns the dialog's current selection into icons, clickability and draw order, and
 * UpdateView copies the page's notification state to the dot. The page is looked up through the UI
 * manager on each update instead of being kept, so the dot can light only after injection.
 */
#include "shop/ui/ShopTab.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "shop/ui/ShopDialog.h"
#include "shop/ui/ShopPage.h"

namespace game {

void ShopTab::Describe(engine::Schema<ShopTab>& s) {
    s.Base<Button>();
    s.Field("pageType", &ShopTab::pageType);
    s.Field("enabledIcon", &ShopTab::enabledIcon);
    s.Field("disabledIcon", &ShopTab::disabledIcon);
    s.Field("notification", &ShopTab::notification);
}

void ShopTab::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShopTab::Construct);
}

void ShopTab::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void ShopTab::RegisterClick(std::function<void(ShopPageType)> onClick) {
    // The type is read at the click, not at registration.
    clicked_ = engine::ScopedSubscription(
        OnClick, [this, onClick = std::move(onClick)] { onClick(pageType); });
}

void ShopTab::SetEnabled(ShopPageType selected) {
    const bool isSelected = selected == pageType;
    if (engine::GameObject* icon = enabledIcon.Get()) {
        icon->SetActive(isSelected);
    }
    if (engine::GameObject* icon = disabledIcon.Get()) {
        icon->SetActive(!isSelected);
    }
    SetInteractable(!isSelected);
    if (isSelected) {
        // Only the selected tab moves; the others keep their order among themselves.
        transform()->SetAsLastSibling();
    }
}

void ShopTab::UpdateView() {
    engine::GameObject* dot = notification.Get();
    if (dot == nullptr) {
        return;
    }
    const ShopDialog* dialog =
        uiManager_ != nullptr ? uiManager_->GetDialog<ShopDialog>() : nullptr;
    const ShopPage* page = dialog != nullptr ? dialog->GetPageByType(pageType) : nullptr;
    // With no manager, dialog or page the dot is switched off.
    dot->SetActive(page != nullptr && page->IsNotificationActive());
}

}  // namespace game
