/*
 * Builds and drives the courier's list of converter cards. The list is filled once by a task that
 * takes each card from the pool; every opening then refreshes the cards present and staggers their
 * entrance. A highlight request finds its card by configuration, scrolls to it and lights it after
 * a delay. Cards are held as Refs, so the loops pass over those destroyed meanwhile.
 */
#include "economy/ui/CourierDialog.h"

#include <utility>

#include "assets/pools/IUiPool.h"
#include "config/records/ConverterConfig.h"
#include "economy/EconomyPooledWidgets.h"
#include "economy/converters/ConverterWidgetTakes.h"
#include "economy/converters/IConverter.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/ui/CourierConvertConfirmationWidget.h"
#include "economy/ui/CourierConverterWidget.h"
#include "economy/ui/CourierUnlockedInfoWidget.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/utils/ScrollExtensions.h"
#include "ui/core/Button.h"

namespace game {

void CourierDialog::Describe(engine::Schema<CourierDialog>& s) {
    // The button is declared in a base class, so its member pointer has the base's type; the cast
    // turns it into one of CourierDialog.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> CourierDialog::*>(&CourierDialog::closeButton));
    s.Field("secondaryCloseButton", &CourierDialog::secondaryCloseButton);
    s.Field("content", &CourierDialog::content);
    s.Field("scrollRect", &CourierDialog::scrollRect);
    s.Field("scrollCurve", &CourierDialog::scrollCurve);
    s.Field("confirmationWidget", &CourierDialog::confirmationWidget);
    s.Field("unlockedInfoWidget", &CourierDialog::unlockedInfoWidget);
}

void CourierDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CourierDialog::ConstructCourier);
}

void CourierDialog::ConstructCourier(IConverterFacade& converterFacade, IUiPool& uiPool,
                                     ICoroutineRunner& coroutineRunner) {
    converterFacade_ = &converterFacade;
    uiPool_ = &uiPool;
    coroutineRunner_ = &coroutineRunner;
    if (Button* button = secondaryCloseButton.Get()) {
        button->OnClick.Subscribe([this] { Close(); });
    }
}

void CourierDialog::OnInit() {
    PopulateOnce();
}

// The scene's dialogs are bound before its converters are made: a list bound empty is built
// at the first opening instead.
void CourierDialog::PopulateOnce() {
    // With no converters yet the flag stays unset, so the next opening tries again.
    if (populated_ || converterFacade_ == nullptr || converterFacade_->Converters().empty()) {
        return;
    }
    // Set before the task starts, so an opening that comes while cards are still being taken does
    // not build a second list.
    populated_ = true;
    // Nobody waits for the task: the caller goes on with whatever cards have been added so far.
    PopulateConverterWidgets().Forget();
}

// Locked converters and automatized produce converters get no card. A configuration of another
// kind fails the cast and is listed once its converter is unlocked.
bool CourierDialog::Listed(IConverter& converter) {
    if (!converter.IsUnlocked()) {
        return false;
    }
    const auto* produce = dynamic_cast<const ProduceConverterConfig*>(&converter.Config());
    return produce == nullptr || !produce->isAutomatized;
}

engine::Task<void> CourierDialog::PopulateConverterWidgets() {
    if (converterFacade_ == nullptr || uiPool_ == nullptr) {
        co_return;
    }
    const engine::Ref<CourierDialog> self(this);
    // Works on a copy of the list, so the loop stays valid if the facade's own list changes while
    // a card is awaited.
    const std::vector<IConverter*> converters = converterFacade_->Converters();
    for (IConverter* converter : converters) {
        if (converter == nullptr || !Listed(*converter)) {
            continue;
        }
        CourierConverterWidget* card =
            co_await ConverterWidgetTakes::TakeConverterWidget(*uiPool_, *converter);
        // The dialog can be destroyed during the wait; this must come before any member is
        // touched.
        if (self.Get() == nullptr) {
            co_return;
        }
        // A converter whose card could not be taken is left out and the rest still get theirs.
        if (card == nullptr) {
            continue;
        }
        card->Init(*converter);
        card->SetOwnerDialog(this);
        AddToLayout(*card);
    }
}

void CourierDialog::AddToLayout(CourierConverterWidget& converterWidget) {
    if (engine::RectTransform* list = content.Get()) {
        converterWidget.transform()->SetParent(list, false);
    }
    // Whatever scale the card arrives with, it enters the list at full size.
    converterWidget.transform()->SetLocalScale(engine::Vector3(1.0F, 1.0F, 1.0F));
    converterWidgets_.emplace_back(&converterWidget);
}

void CourierDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    PopulateOnce();
    // Every opening starts from the same scroll position, wherever the list was left.
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0F);
    }
    float delay = 0.0F;
    for (const engine::Ref<CourierConverterWidget>& held : converterWidgets_) {
        if (CourierConverterWidget* card = held.Get()) {
            // Refreshed before it is animated, so the card appears with current values.
            card->UpdateView();
            card->Animate(delay);
            // Only live cards use up a step: three of them start at 0, 0.06 and 0.12 seconds, with
            // no gap for a destroyed one.
            delay += kCardDelayStep;
        }
    }
    if (CourierUnlockedInfoWidget* info = unlockedInfoWidget.Get()) {
        info->Open();
    }
}

void CourierDialog::OpenConfirmationWidget(ResourceConverter& converter,
                                           float resourceConversionNormalizedValue,
                                           std::function<void()> confirmAction) {
    if (CourierConvertConfirmationWidget* confirmation = confirmationWidget.Get()) {
        confirmation->Setup(converter, resourceConversionNormalizedValue, std::move(confirmAction));
    }
}

void CourierDialog::HighlightConverter(const ConverterConfig& config) {
    // Recorded even when there is no runner to carry out the highlight.
    highlighted_ = config.name;
    if (coroutineRunner_ == nullptr) {
        return;
    }
    // The search runs a frame later and the highlight later still, so the configuration is kept by
    // address and must outlive both waits. The dialog may not, hence the Ref.
    coroutineRunner_->SkipFrame([self = engine::Ref<CourierDialog>(this), wanted = &config] {
        CourierDialog* live = self.Get();
        if (live == nullptr) {
            return;
        }
        for (const engine::Ref<CourierConverterWidget>& held : live->converterWidgets_) {
            CourierConverterWidget* card = held.Get();
            if (card == nullptr || card->CardConfig() != wanted) {
                continue;
            }
            live->ScrollTo(*card);
            // The wait lets the scroll get under way before the card lights up. The card has its
            // own Ref because it can go away separately from the dialog.
            live->coroutineRunner_->Delay(
                kHighlightDelay, [shown = engine::Ref<CourierConverterWidget>(card), wanted] {
                    if (CourierConverterWidget* target = shown.Get()) {
                        target->Hightlight(*wanted);
                    }
                });
            // Only the first matching card is used.
            return;
        }
    });
}

void CourierDialog::ScrollTo(CourierConverterWidget& card) {
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* list = content.Get();
    auto* target = dynamic_cast<engine::RectTransform*>(card.transform());
    // Without these parts the list does not move, but the caller still highlights the card.
    if (scroll == nullptr || list == nullptr || target == nullptr) {
        return;
    }
    Extensions::ScrollToElementVertical(*target, *scroll, *list, scrollCurve);
}

}  // namespace game
