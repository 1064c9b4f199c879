/*
 * Fills four texts for a bank whose limited offer is running. Setup writes the bonus share and the
 * two amounts once, while Process rewrites only the remaining time. The stored bank doubles as the
 * on switch: Setup sets it and OnDisable clears it.
 */
#include "shop/offers/dialogs/piggy/PiggyBankOfferTimerWidget.h"

#include <sstream>

#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"

namespace game {
namespace {

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) {
        target->SetText(value);
    }
}

}  // namespace

void PiggyBankOfferTimerWidget::Describe(engine::Schema<PiggyBankOfferTimerWidget>& s) {
    s.Field("bonusPercentText", &PiggyBankOfferTimerWidget::bonusPercentText);
    s.Field("timerText", &PiggyBankOfferTimerWidget::timerText);
    s.Field("bonusMutagenAmountText", &PiggyBankOfferTimerWidget::bonusMutagenAmountText);
    s.Field("mutagenAmountText", &PiggyBankOfferTimerWidget::mutagenAmountText);
}

void PiggyBankOfferTimerWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PiggyBankOfferTimerWidget::ConstructOffer);
}

void PiggyBankOfferTimerWidget::ConstructOffer(IConfigsService& configs,
                                               ILocalizationService& localization,
                                               IZombieNestsCoreFacade& core) {
    configs_ = &configs;
    localization_ = &localization;
    core_ = &core;
}

// The share is a fraction, and default stream formatting drops trailing zeros but keeps real
// decimals: 0.125 gives +12.5%, 0.5 gives +50%.
std::string PiggyBankOfferTimerWidget::BonusPercent(float share) {
    std::ostringstream text;
    text << '+' << share * 100.0F << '%';
    return text.str();
}

void PiggyBankOfferTimerWidget::Setup(const ZombieNestsPiggyBankData& piggyBank) {
    piggyBank_ = piggyBank;
    if (configs_ != nullptr) {
        Write(bonusPercentText,
              BonusPercent(
                  configs_->RemoteGameConfig().zombieNestBalance.piggyBankLimitedOfferPercentage));
    }
    Write(mutagenAmountText, std::to_string(piggyBank.collectedMutagen));
    if (core_ != nullptr) {
        Write(bonusMutagenAmountText,
              std::to_string(core_->PiggyBank().CalculateBonusMutagenAmount(piggyBank.number)));
    }
    gameObject()->SetActive(true);
    // Writes the time at once, so the text does not show a stale value until the next update.
    Process();
}

void PiggyBankOfferTimerWidget::Process() {
    // Without a bank there is no number to ask the time for; this is the state before the first
    // Setup and after a disable.
    if (!piggyBank_ || core_ == nullptr || localization_ == nullptr) {
        return;
    }
    TextValues values;
    // The formatted time goes in as value 0 of the localized sentence.
    values[0] = Helper::Time().ConvertTimeSpanToFancyString(
        core_->PiggyBank().GetLimitedOfferTimeLeft(piggyBank_->number), *localization_);
    Write(timerText, localization_->GetLocalizedString("PIGGY_BANK_ENDS_IN", values));
}

void PiggyBankOfferTimerWidget::OnDisable() {
    // A later enable without Setup then leaves the timer text alone instead of counting for the
    // previous bank.
    piggyBank_.reset();
}

}  // namespace game
