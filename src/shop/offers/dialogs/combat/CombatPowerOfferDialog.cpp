/*
 * Chooses the header of the paged combat-power offer and leaves the pages themselves to
 * PagedOfferDialog. Injection passes the offers to the base and keeps the two services that
 * BeforeOpenPages uses for the text.
 */
#include "shop/offers/dialogs/combat/CombatPowerOfferDialog.h"

#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "shop/offers/IOfferServices.h"
#include "ui/core/Dialog.h"

namespace game {
namespace {

constexpr const char* kInventoryDialog = "game::InventoryDialog";

}  // namespace

void CombatPowerOfferDialog::Describe(engine::Schema<CombatPowerOfferDialog>& s) {
    s.Base<PagedOfferDialog>();
    s.Field("headerText", &CombatPowerOfferDialog::headerText);
}

void CombatPowerOfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    // The base call names OfferDialog; the paged base receives its offers from
    // ConstructCombatPower, through ConstructPages.
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CombatPowerOfferDialog::ConstructCombatPower);
}

void CombatPowerOfferDialog::ConstructCombatPower(IOfferServices& offers,
                                                  ILocalizationService& localizationService,
                                                  IUIManager& uiManager) {
    ConstructPages(offers);
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
}

void CombatPowerOfferDialog::BeforeOpenPages() {
    engine::Text* header = headerText.Get();
    if (header == nullptr || localizationService_ == nullptr) {
        return;
    }
    // The inventory has to be both found and active. A dialog that is found but inactive, or a
    // missing UI manager, gives the combat power text.
    const Dialog* inventory =
        uiManager_ != nullptr ? uiManager_->FindDialogNamed(kInventoryDialog) : nullptr;
    const bool fromInventory = inventory != nullptr && inventory->IsActive();
    header->SetText(localizationService_->GetLocalizedString(
        fromInventory ? "NOT_ENOUGH_MATERIALS" : "NOT_ENOUGH_COMBAT_POWER"));
}

}  // namespace game
