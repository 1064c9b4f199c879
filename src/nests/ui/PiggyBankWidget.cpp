/*
 * Fills one piggy bank card from its saved record and keeps its limited-offer label current. Setup
 * copies the record, compares its mutagen with the bank's capacity and switches the card between
 * its filling and full looks. Update then uses the copied number to ask for the offer's remaining
 * time. Injection has to come before Setup; without it Setup only hides the full label and stores
 * the record.
 */
#include "nests/ui/PiggyBankWidget.h"

#include <iomanip>
#include <sstream>
#include <string>

#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "ui/controls/ProgressBar.h"

namespace game {
namespace {

// An unset reference is skipped, so a template may leave out any of the objects switched here.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

// "+15%" for 0.15: at most seven significant digits, as a single-precision number has.
std::string BonusPercent(float share) {
    std::ostringstream text;
    // Seven digits drop the rounding noise of the product, and trailing zeros are not printed:
    // 0.125 gives "+12.5%".
    text << '+' << std::setprecision(7) << share * 100.0F << '%';
    return text.str();
}

}  // namespace

void PiggyBankWidget::Describe(engine::Schema<PiggyBankWidget>& s) {
    s.Base<SnapScrollWidget>();
    s.Field("bonusPercentText", &PiggyBankWidget::bonusPercentText);
    s.Field("progressBar", &PiggyBankWidget::progressBar);
    s.Field("progressText", &PiggyBankWidget::progressText);
    s.Field("progressBarHolder", &PiggyBankWidget::progressBarHolder);
    s.Field("fullLabel", &PiggyBankWidget::fullLabel);
    s.Field("newLabel", &PiggyBankWidget::newLabel);
    s.Field("limitedOfferLabel", &PiggyBankWidget::limitedOfferLabel);
    s.Field("piggyBankIcon", &PiggyBankWidget::piggyBankIcon);
    s.Field("fullPiggyBankIcon", &PiggyBankWidget::fullPiggyBankIcon);
}

void PiggyBankWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &PiggyBankWidget::Construct);
}

void PiggyBankWidget::Construct(IZombieNestsCoreFacade& core, IConfigsService& configs) {
    core_ = &core;
    configs_ = &configs;
}

void PiggyBankWidget::Setup(const ZombieNestsPiggyBankData& piggyBank) {
    Show(fullLabel, false);
    // A copy, so a later change to the caller's record shows only after another Setup.
    data_ = piggyBank;
    if (core_ == nullptr) {
        return;
    }
    const int capacity = core_->PiggyBank().GetCapacity(piggyBank.number);
    // Reaching the capacity is enough: 100 of 100 is full, 99 of 100 is not.
    const bool full = piggyBank.collectedMutagen >= capacity;
    Show(fullLabel, full);
    Show(fullPiggyBankIcon, full);
    Show(piggyBankIcon, !full);
    Show(progressBarHolder, !full);
    // A capacity of 0 cannot be divided by, so the bar then keeps its value; 25 of 100 sets it to
    // 0.25.
    if (ProgressBar* bar = progressBar.Get(); bar != nullptr && capacity > 0) {
        bar->DirectValue(static_cast<float>(piggyBank.collectedMutagen) /
                         static_cast<float>(capacity));
    }
    if (engine::Text* text = progressText.Get()) {
        text->SetText(std::to_string(piggyBank.collectedMutagen) + "/" + std::to_string(capacity));
    }
    if (engine::Text* text = bonusPercentText.Get()) {
        text->SetText(BonusPercent(
            configs_->RemoteGameConfig().zombieNestBalance.piggyBankLimitedOfferPercentage));
    }
}

void PiggyBankWidget::EnableNewLabel(bool enabled) {
    Show(newLabel, enabled);
}

void PiggyBankWidget::Update() {
    // Without a bank number above 0 there is no offer to ask about, and the label stays as it is.
    if (core_ != nullptr && data_.number > 0) {
        Show(limitedOfferLabel,
             core_->PiggyBank().GetLimitedOfferTimeLeft(data_.number) > engine::TimeSpan{});
    }
}

}  // namespace game
