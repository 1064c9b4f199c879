/*
 * Runs a conversation as a queue of pages. Display fills the queue when it is empty, makes the
 * panel if there is none and shows the front page; the panel's close callback leads to Proceed,
 * which shows the next page or reports the end.
 */
#include "objectives/popups/PopupDisplay.h"

#include <string>

#include "assets/IAssets.h"
#include "engine/di/Instantiator.h"
#include "objectives/popups/IPopupFactory.h"
#include "objectives/popups/IPopupSequencer.h"
#include "objectives/popups/PopupWidget.h"

namespace game {

void PopupDisplay::Describe(engine::Schema<PopupDisplay>& s) {
    s.Field("newFeatureType", &PopupDisplay::newFeatureType);
    s.Field("popupTemplate", &PopupDisplay::popupTemplate);
}

void PopupDisplay::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PopupDisplay::Construct);
}

void PopupDisplay::Construct(IPopupFactory& popupFactory, IAssets& assets) {
    popupFactory_ = &popupFactory;
    assets_ = &assets;
    // So that the first showing finds the panel's template loaded.
    if (!popupTemplate.Empty()) {
        assets.LoadUntypedAsync(popupTemplate.AssetGUID(), IAssets::kCommonCategory, {}).Forget();
    }
}

engine::Task<void> PopupDisplay::Display() {
    if (popupStates_.empty()) {
        if (popupSequencer_ == nullptr) {
            popupSequencer_ = co_await popupFactory_->CreateSequencer(newFeatureType);
        }
        if (popupSequencer_ == nullptr) {
            co_return;
        }
        // The pages are copied, so the sequencer keeps its own set for a later run.
        popupStates_.insert(popupStates_.end(), popupSequencer_->States().begin(),
                            popupSequencer_->States().end());
    }
    if (popupWidget_.Get() == nullptr) {
        popupWidget_ = co_await popupFactory_->CreatePopup(popupTemplate.AssetGUID(), *transform());
    }
    PopupWidget* popup = popupWidget_.Get();
    if (popup == nullptr || popupStates_.empty()) {
        co_return;
    }
    // Setup only turns parts on, so what the previous page showed must be hidden first.
    popup->ResetView();
    // The page leaves the queue before it is shown, so Proceed sees only what is still to come.
    // With two pages, the first close finds one left and shows it; the second finds none and
    // raises OnClose.
    PopupState page = std::move(popupStates_.front());
    popupStates_.pop_front();
    popup->Setup(page, [this] { Proceed(); });
    onOpen_.Raise();
}

void PopupDisplay::Proceed() {
    if (popupStates_.empty()) {
        onClose_.Raise();
        return;
    }
    Display().Forget();
    onNext_.Raise();
}

}  // namespace game
