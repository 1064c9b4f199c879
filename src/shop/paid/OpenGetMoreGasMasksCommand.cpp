/*
 * Leads the player to more gas masks, or explains why there can be none. Open first asks the nests
 * service whether the limit is reached: if so it shows a short message at the anchor, otherwise it
 * opens the purchase dialog for the amount needed. The anchor matters in the first case alone, the
 * amount in the second.
 */
#include "shop/paid/OpenGetMoreGasMasksCommand.h"

#include "engine/ui/RectTransform.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsGasMasksService.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

OpenGetMoreGasMasksCommand::OpenGetMoreGasMasksCommand(IZombieNestsCoreFacade& nestsCore,
                                                       IPaidProductsFacade& paidProductsFacade,
                                                       ILocalizationService& localization,
                                                       UIManagerProvider& uiManagerProvider)
    : nestsCore_(nestsCore),
      paidProductsFacade_(paidProductsFacade),
      localization_(localization),
      uiManagerProvider_(uiManagerProvider) {}

void OpenGetMoreGasMasksCommand::Open(const engine::RectTransform* anchor, int amountNeeded) {
    if (nestsCore_.GasMasks().IsLimitReached()) {
        // Read from the provider on each call instead of being kept from construction, so a
        // manager set or replaced later is picked up.
        IUIManager* ui = uiManagerProvider_.UIManager;
        InformationalDialog* messages =
            ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
        if (messages != nullptr && anchor != nullptr) {
            messages->Show(anchor->Position(), localization_.GetLocalizedString(kLimitReached),
                           kLimitTextLifetime);
        }
        // Leaves even when no message could be shown for want of a manager, dialog or anchor: at
        // the limit the purchase dialog must not open.
        return;
    }
    paidProductsFacade_.OpenGetMoreGasMasksDialog(amountNeeded,
                                                  "AD_ENTER_NESTS_GET_MISSING_RESOURCE",
                                                  "get_expedition_missing_resource_hard_outcome",
                                                  "get_more_resource:zombie_nests_enter_level");
}

}  // namespace game
