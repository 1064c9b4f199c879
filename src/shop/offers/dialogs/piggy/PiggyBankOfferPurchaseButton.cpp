#include "shop/offers/dialogs/piggy/PiggyBankOfferPurchaseButton.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

void PiggyBankOfferPurchaseButton::InjectFrom(engine::IInstantiator& instantiator) {
    OfferPurchaseButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PiggyBankOfferPurchaseButton::Construct);
}

void PiggyBankOfferPurchaseButton::Construct(IUIManager& uiManager,
                                             IZombieNestsCoreFacade& nestsCore) {
    uiManager_ = &uiManager;
    nestsCore_ = &nestsCore;
}

void PiggyBankOfferPurchaseButton::ClickPerformed() {
    if (isEnabled_) {
        OfferPurchaseButton::ClickPerformed();
        return;
    }
    auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    if (info == nullptr) {
        engine::log::Error(
            "[PiggyBankOfferPurchaseButton] No informational dialog for "
            "PIGGY_BANK_NOT_ENOUGH_MUTAGEN");
        return;
    }
    info->ShowLocalized(transform()->Position(), "PIGGY_BANK_NOT_ENOUGH_MUTAGEN", kRefusalSeconds);
}

void PiggyBankOfferPurchaseButton::OnPurchaseStarted() {
    if (nestsCore_ != nullptr) {
        nestsCore_->PiggyBank().SetPurchaseInProgressNumber(piggyBank_.number);
    }
}

}  // namespace game
