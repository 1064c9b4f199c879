/*
 * Turns a shortfall into a screen where the player can make it up. Low combat power goes to an
 * offer if one can be displayed, otherwise to a dialog opened at once. Gas and gas masks share one
 * coroutine that waits for the dialog, hands it a request and opens it only if Setup accepts. The
 * scene UI is read from the provider on each call, since it may be null or change with the scene.
 * A missing UI or dialog is only logged; the public methods return nothing, so the caller is not
 * told.
 */
#include "shop/paid/PaidProductsFacade.h"

#include <string>
#include <utility>

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "shop/offers/triggers/LowCpDialog.h"
#include "shop/paid/PaidGetResourceDialog.h"

namespace game {
namespace {

// The same id is used for the check and for showing, so the offer that was found displayable is
// the one that opens.
constexpr OfferTypeId kCombatPowerOffer{4};

// Each shortfall the player is asked to pay for is logged with what names it.
void LogRequest(const char* what, int requiredAmount, const std::string& adPlacementKey,
                const std::string& hardOutcomeKey, const std::string& source) {
    engine::log::Info(std::string(what) + "(" + std::to_string(requiredAmount) + ", " +
                      adPlacementKey + ", " + hardOutcomeKey + ", " + source + ")");
}

}  // namespace

PaidProductsFacade::PaidProductsFacade(IInventory& inventory, IConfigsService& configsService,
                                       UIManagerProvider& uiManagerProvider,
                                       IPlayerCalculatorFacade& playerCalculatorFacade,
                                       IOfferFacade& offerFacade)
    : inventory_(inventory),
      configsService_(configsService),
      uiManagerProvider_(uiManagerProvider),
      playerCalculatorFacade_(playerCalculatorFacade),
      offerFacade_(offerFacade) {}

// Shows one screen at most: a displayable offer ends the call before the dialog is looked up.
void PaidProductsFacade::OpenLowCombatPowerDialog(int requiredCombatPower) {
    engine::log::Info("OpenLowCombatPowerDialog(" + std::to_string(requiredCombatPower) + ")");
    if (offerFacade_.CanBeDisplayed(kCombatPowerOffer)) {
        offerFacade_.ShowOffer(kCombatPowerOffer);
        return;
    }
    IUIManager* ui = uiManagerProvider_.UIManager;
    LowCpDialog* dialog = ui != nullptr ? ui->GetDialog<LowCpDialog>() : nullptr;
    if (dialog == nullptr) {
        engine::log::Error("[PaidProductsFacade] The scene has no LowCpDialog");
        return;
    }
    // The dialog gets the player's current total next to the required value, and must have both
    // before it opens.
    dialog->Setup(playerCalculatorFacade_.GetTotalCombatPower(), requiredCombatPower);
    ui->OpenDialog(*dialog);
}

void PaidProductsFacade::OpenGetMoreGasDialog(int requiredAmount, const std::string& adPlacementKey,
                                              const std::string& hardOutcomeKey,
                                              const std::string& source) {
    LogRequest("OpenGetMoreGasDialog", requiredAmount, adPlacementKey, hardOutcomeKey, source);
    // The limit and the reset intervals are read from the remote config at each call, so a dialog
    // opened later uses the values in force at that time.
    const AdvertismentBalance& ads = configsService_.RemoteGameConfig().advertismentBalance;
    // Forget starts the task without waiting for it: this method can return before the dialog is
    // open.
    OpenGetResourceDialog(kGasKey, requiredAmount, adPlacementKey, hardOutcomeKey, source,
                          {"gas_produce", ads.getGasRewardAdLimit, ads.getGasRewardResetIntervals})
        .Forget();
}

void PaidProductsFacade::OpenGetMoreGasMasksDialog(int requiredAmount,
                                                   const std::string& adPlacementKey,
                                                   const std::string& hardOutcomeKey,
                                                   const std::string& source) {
    LogRequest("OpenGetMoreGasMasksDialog", requiredAmount, adPlacementKey, hardOutcomeKey, source);
    const AdvertismentBalance& ads = configsService_.RemoteGameConfig().advertismentBalance;
    // Same path as for gas, but with its own ad name, limit and intervals.
    OpenGetResourceDialog(
        kGasMasksKey, requiredAmount, adPlacementKey, hardOutcomeKey, source,
        {"gas_masks_produce", ads.getGasMasksRewardAdLimit, ads.getGasMasksRewardResetIntervals})
        .Forget();
}

engine::Task<void> PaidProductsFacade::OpenGetResourceDialog(
    std::string resourceKey, int requiredAmount, std::string adPlacementKey,
    std::string hardOutcomeKey, std::string source, RewardAdData adData) {
    IUIManager* ui = uiManagerProvider_.UIManager;
    if (ui == nullptr) {
        engine::log::Error("[PaidProductsFacade] No scene UI to offer " + resourceKey);
        co_return;
    }
    PaidGetResourceDialog* dialog = co_await ui->GetDialogAsync<PaidGetResourceDialog>();
    // The wait may span a scene change. The dialog belongs to the UI that was asked, so if the
    // provider now holds another one, or none, the result is dropped without being touched, not
    // even for the null check below.
    if (uiManagerProvider_.UIManager != ui) {
        co_return;  // the scene changed meanwhile
    }
    if (dialog == nullptr) {
        engine::log::Error("[PaidProductsFacade] The scene has no PaidGetResourceDialog");
        co_return;
    }
    // The strings are this coroutine's own copies, so they can be moved on into the request.
    PaidGetResourceRequest request;
    request.missingResourceKey = std::move(resourceKey);
    request.totalAmountNeeded = requiredAmount;
    request.watchAdAnalyticsKey = std::move(adPlacementKey);
    request.getForGemsAnalyticKey = std::move(hardOutcomeKey);
    request.source = std::move(source);
    request.adData = std::move(adData);
    // Setup comes before opening, so the dialog never appears with the previous request's
    // contents; a false result means it has already logged why.
    if (dialog->Setup(std::move(request))) {
        ui->OpenDialog(*dialog);
    }
}

}  // namespace game
