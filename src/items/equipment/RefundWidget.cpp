/*
 * Drives the refund panel for one piece: Setup stores the item and the refund type, redraws the
 * view from the facade's answers and shows the panel. The tabs call Setup again with the same item
 * and another type, and Submit carries out the stored type, hides the panel and refreshes the
 * dialogs. Injection has to come before Setup for the view to be filled, as UpdateView returns
 * early without the facade or the localization. The item is held as a bare pointer, so it must
 * outlive its use here.
 */
#include "items/equipment/RefundWidget.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "items/equipment/RefundButton.h"
#include "items/inventory/InventoryDialog.h"
#include "items/inventory/SlotGrid.h"
#include "items/ui/ItemPreview.h"
#include "ui/core/Button.h"
#include "ui/hud/HeaderDialog.h"

namespace game {

namespace {

void LogRefusedType(RefundTypeId type, const char* step) {
    engine::log::Error("Can't process refund type " + std::to_string(static_cast<int>(type)) +
                       " to " + step);
}

}  // namespace

void RefundWidget::Describe(engine::Schema<RefundWidget>& s) {
    s.Field("originalItem", &RefundWidget::originalItem);
    s.Field("refundItems", &RefundWidget::refundItems);
    s.Field("headetText", &RefundWidget::headerText);
    s.Field("descriptionText", &RefundWidget::descriptionText);
    s.Field("errorText", &RefundWidget::errorText);
    s.Field("submitButton", &RefundWidget::submitButton);
    s.Field("closeButton", &RefundWidget::closeButton);
    s.Field("levelDownButton", &RefundWidget::levelDownButton);
    s.Field("downgradeButton", &RefundWidget::downgradeButton);
}

void RefundWidget::InjectFrom(engine::IInstantiator& instantiator) {
    // The base widget gets its own dependencies first, then Construct receives the three this
    // class adds.
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RefundWidget::Construct);
}

void RefundWidget::Construct(ILocalizationService& localization, IEquipmentRefundFacade& refunds,
                             IAnalyticsService& analytics) {
    localization_ = &localization;
    refunds_ = &refunds;
    analytics_ = &analytics;
}

void RefundWidget::OnInit() {
    // Dropping the old subscriptions first keeps a repeated OnInit from running each handler twice
    // per click.
    clicks_.Clear();
    if (Button* button = submitButton.Get()) {
        clicks_.Add(button->OnClick, [this] { Submit(); });
    }
    if (Button* button = closeButton.Get()) {
        clicks_.Add(button->OnClick, [this] { Hide(); });
    }
    if (RefundButton* button = levelDownButton.Get()) {
        clicks_.Add(button->OnClick, [this] {
            // Before the first Setup there is no item, and a tab click does nothing.
            if (item_ != nullptr) {
                Setup(*item_, RefundTypeId::LevelDown);
            }
        });
    }
    if (RefundButton* button = downgradeButton.Get()) {
        clicks_.Add(button->OnClick, [this] {
            if (item_ != nullptr) {
                Setup(*item_, RefundTypeId::Downgrade);
            }
        });
    }
}

void RefundWidget::Setup(IItem& item, RefundTypeId type) {
    item_ = &item;
    type_ = type;
    // The view is filled before the panel is activated, so a hidden panel does not appear with the
    // previous item's contents.
    UpdateView();
    gameObject()->SetActive(true);
}

void RefundWidget::UpdateView() {
    if (refunds_ == nullptr || localization_ == nullptr || item_ == nullptr) {
        return;
    }
    if (engine::Text* text = headerText.Get()) {
        text->SetText(localization_->GetLocalizedString(refunds_->GetHeader(type_)));
    }
    if (engine::Text* text = descriptionText.Get()) {
        text->SetText(localization_->GetLocalizedString(refunds_->GetDescription(type_)));
    }
    if (Button* button = submitButton.Get()) {
        button->SetText(localization_->GetLocalizedString(refunds_->GetSubmit(type_)));
    }
    if (ItemPreview* preview = originalItem.Get()) {
        preview->Setup(item_, false, false);
    }
    if (RefundButton* button = levelDownButton.Get()) {
        button->SetSelected(type_ == RefundTypeId::LevelDown);
    }
    if (RefundButton* button = downgradeButton.Get()) {
        button->SetSelected(type_ == RefundTypeId::Downgrade);
    }
    // Hide every slot first, since the last refund may have filled more of them than this one
    // will.
    for (const engine::Ref<ItemPreview>& slot : refundItems) {
        if (ItemPreview* preview = slot.Get()) {
            preview->gameObject()->SetActive(false);
        }
    }
    const std::optional<ItemList> refunded = RefundedItems();
    // A refused type gives no list and a refund with nothing to return gives an empty one; both
    // show the message and hide the submit button.
    const bool any = refunded.has_value() && !refunded->empty();
    if (engine::Text* text = errorText.Get()) {
        text->SetText(any ? std::string()
                          : localization_->GetLocalizedString("NO_AVAILABLE_REFUND"));
    }
    if (Button* button = submitButton.Get()) {
        button->gameObject()->SetActive(any);
    }
    if (!any) {
        return;
    }
    // The shorter of slots and entries sets the limit: 3 entries and 2 slots show the first 2. An
    // entry that is null or has a count of 0 leaves its own slot hidden, and later entries do not
    // move up.
    for (std::size_t i = 0; i < refundItems.size() && i < refunded->size(); ++i) {
        const std::shared_ptr<IItem>& entry = (*refunded)[i];
        ItemPreview* preview = refundItems[i].Get();
        if (preview != nullptr && entry != nullptr && entry->Count() > 0) {
            preview->Setup(entry.get(), false, false);
            preview->gameObject()->SetActive(true);
        }
    }
}

// Uses the facade and the item unchecked; UpdateView, the caller, has tested both.
std::optional<ItemList> RefundWidget::RefundedItems() {
    switch (type_) {
        case RefundTypeId::Downgrade:
            return refunds_->GetRefundedItemsDowngrade(*item_);
        case RefundTypeId::LevelDown:
            return refunds_->GetRefundedItemsLevelDown(*item_);
        default:
            LogRefusedType(type_, "GetRefundedItems");
            return std::nullopt;
    }
}

void RefundWidget::Submit() {
    if (refunds_ == nullptr || item_ == nullptr) {
        return;
    }
    switch (type_) {
        case RefundTypeId::Downgrade:
            refunds_->DowngradeRefund(*item_);
            break;
        case RefundTypeId::LevelDown:
            refunds_->LevelDownRefund(*item_);
            break;
        default:
            LogRefusedType(type_, "Refund");
            // Nothing was refunded, so the panel stays open and no dialog refresh or analytics
            // call follows.
            return;
    }
    Hide();
    IUIManager* ui = GetUIManager();
    // Only the downgrade redraws the inventory's tokens; the level-down goes straight on to the
    // currencies.
    if (ui != nullptr && type_ == RefundTypeId::Downgrade) {
        InventoryDialog* inventory = ui->GetDialog<InventoryDialog>();
        if (inventory != nullptr && inventory->slotGrid.Get() != nullptr) {
            inventory->slotGrid->DisplayTokens();
        }
    }
    if (HeaderDialog* header = ui != nullptr ? ui->GetDialog<HeaderDialog>() : nullptr) {
        header->PopCurrencies();
    }
    if (analytics_ != nullptr) {
        analytics_->SendPlayerStateChanged();
    }
}

void RefundWidget::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace game
