/*
 * Switches between two views of a bank's payout, the timer widget and the plain mutagen panel.
 * Setup hides both, stores the bank, asks the nests service how much offer time is left and shows
 * one of them. The two Show methods read the stored bank, so it has to be set before they run.
 */
#include "shop/offers/dialogs/piggy/PiggyBankOfferRewardsWidget.h"

#include <string>

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferTimerWidget.h"

namespace game {

void PiggyBankOfferRewardsWidget::Describe(engine::Schema<PiggyBankOfferRewardsWidget>& s) {
    s.Field("mutagenAmountText", &PiggyBankOfferRewardsWidget::mutagenAmountText);
    s.Field("mutagenPanel", &PiggyBankOfferRewardsWidget::mutagenPanel);
    s.Field("timerWidget", &PiggyBankOfferRewardsWidget::timerWidget);
}

void PiggyBankOfferRewardsWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PiggyBankOfferRewardsWidget::ConstructNests);
}

void PiggyBankOfferRewardsWidget::ConstructNests(IZombieNestsCoreFacade& core) {
    core_ = &core;
}

void PiggyBankOfferRewardsWidget::Setup(const ZombieNestsPiggyBankData& piggyBank) {
    if (engine::GameObject* panel = mutagenPanel.Get()) {
        panel->SetActive(false);
    }
    // Hiding comes before the choice: disabling the timer makes it drop its bank, so doing this
    // after ShowLimitedOffer would undo that call.
    if (PiggyBankOfferTimerWidget* timer = timerWidget.Get()) {
        timer->gameObject()->SetActive(false);
    }
    piggyBank_ = piggyBank;
    // Exactly zero time left counts as expired, and so does a missing core. The choice is made
    // once per call.
    if (core_ != nullptr &&
        core_->PiggyBank().GetLimitedOfferTimeLeft(piggyBank.number) > engine::TimeSpan{}) {
        ShowLimitedOffer();
    } else {
        ShowExpiredOffer();
    }
    gameObject()->SetActive(true);
}

void PiggyBankOfferRewardsWidget::ShowLimitedOffer() {
    if (PiggyBankOfferTimerWidget* timer = timerWidget.Get()) {
        timer->Setup(piggyBank_);
    }
}

void PiggyBankOfferRewardsWidget::ShowExpiredOffer() {
    if (engine::GameObject* panel = mutagenPanel.Get()) {
        panel->SetActive(true);
    }
    if (engine::Text* text = mutagenAmountText.Get(); text != nullptr && core_ != nullptr) {
        text->SetText(std::to_string(core_->PiggyBank().GetMutagenAmount(piggyBank_.number)));
    }
}

}  // namespace game
