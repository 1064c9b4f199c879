/*
 * Turns a press of the enter button into a paid boss fight. The press is listened to only while
 * the widget is enabled, and each press runs one pass: check that the hosting dialog has a
 * difficulty, compute the required combat power, try to pay, close the dialogs, then start the
 * load. Construct must have run before a press, since the pass uses the injected services without
 * checking them.
 */
#include "expeditions/bosses/EnterBossFightWidget.h"

#include "combat/bosses/IBossFacade.h"
#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "expeditions/bosses/BossFightEntry.h"
#include "expeditions/bosses/ExpeditionBossDifficultyDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "ui/core/Dialog.h"

namespace game {

void EnterBossFightWidget::Describe(engine::Schema<EnterBossFightWidget>& s) {
    s.Field("enterButton", &EnterBossFightWidget::enterButton);
}

void EnterBossFightWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EnterBossFightWidget::Construct);
}

void EnterBossFightWidget::Construct(IBossFacade& bossFacade, IInventory& inventory,
                                     IPaidProductsFacade& paidProducts, IConfigsService& configs,
                                     IPlayerCalculatorFacade& playerCalculator,
                                     IOfferFacade& offers) {
    bossFacade_ = &bossFacade;
    inventory_ = &inventory;
    paidProducts_ = &paidProducts;
    configs_ = &configs;
    playerCalculator_ = &playerCalculator;
    offers_ = &offers;
}

void EnterBossFightWidget::OnEnable() {
    if (Button* button = enterButton.Get()) {
        pressed_ = engine::ScopedSubscription(button->OnClick, [this] { Enter(); });
    }
}

void EnterBossFightWidget::OnDisable() {
    // Assigning an empty subscription drops the held one, so a press while disabled starts
    // nothing; OnEnable subscribes again.
    pressed_ = {};
}

void EnterBossFightWidget::Enter() {
    // Under a host of another dialog type the cast gives null, so the difficulty check is skipped
    // and the pass goes on to the payment.
    const auto* dialog = dynamic_cast<const ExpeditionBossDifficultyDialog*>(OwnerDialog());
    if (dialog != nullptr && !dialog->HasDifficulties()) {
        engine::log::Error("[EnterBossFightWidget] The boss lists no difficulty: nothing entered");
        return;
    }
    const int required = bossFacade_->Calculator().CalculateCombatPowerForDifficulty(
        bossFacade_->CurrentBossType(), bossFacade_->CurrentBossDifficulty());
    BossFightEntry entry(*inventory_, *paidProducts_, *playerCalculator_, *offers_);
    // Payment comes before any closing: on every outcome but Paid the method stops here, having
    // closed no dialog and started no load itself.
    if (entry.TryPay(configs_->RemoteGameConfig().bossesBalance, required) !=
        BossFightEntry::Outcome::Paid) {
        return;
    }
    if (IUIManager* ui = GetUIManager()) {
        // Not built yet is not open: closing builds no screen.
        if (auto* levels = ui->GetBuiltDialog<ExpeditionZoneLevelsDialog>()) {
            levels->Close();
        }
    }
    if (Dialog* owner = OwnerDialog()) {
        owner->Close();
    }
    bossFacade_->StartBossFightLoad();
}

}  // namespace game
