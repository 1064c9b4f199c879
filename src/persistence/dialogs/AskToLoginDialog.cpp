/*
 * Decides when the sign-in invitation opens after a purchase. The purchase event runs OfferSignIn,
 * which checks the map and the link state, and RequestOpen then either opens the dialog or sets
 * shouldOpen_. With that flag set, the dialog-closed event opens it once no popup or full-screen
 * dialog remains. Construct must come first, since it stores the services and makes both
 * subscriptions.
 */
#include "persistence/dialogs/AskToLoginDialog.h"

#include "config/IConfigsService.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "persistence/backend/AccountLinkingHandler.h"
#include "persistence/dialogs/CloudEnabledHere.h"

namespace game {

void AskToLoginDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &AskToLoginDialog::Construct);
}

void AskToLoginDialog::Construct(IStoreFacade& storeFacade, IConfigsService& configsService,
                                 MapTypeProvider& mapTypeProvider,
                                 gamekit::IAccountLinkingService& accountLinkingService,
                                 IUIManager& uiManager) {
    storeFacade_ = &storeFacade;
    configsService_ = &configsService;
    mapTypeProvider_ = &mapTypeProvider;
    accountLinkingService_ = &accountLinkingService;
    uiManager_ = &uiManager;
    // Dropping the old subscriptions first keeps a repeated Construct from handling one purchase
    // twice.
    subscriptions_.Clear();
    subscriptions_.Add(uiManager.OnDialogClosed(), [this](Dialog&) { OnAnyDialogClosed(); });
    subscriptions_.Add(storeFacade.Purchaser().OnPurchased(),
                       [this](StoreProductTypeId) { OfferSignIn(Watch()).Forget(); });
}

void AskToLoginDialog::OnDestroy() {
    subscriptions_.Clear();
}

engine::Task<void> AskToLoginDialog::OfferSignIn(engine::LifetimeWatch alive) {
    if (!CloudEnabledHere(*mapTypeProvider_, *configsService_)) {
        co_return;
    }
    const gamekit::Response<bool> linked = co_await accountLinkingService_->IsAccountLinked();
    // The dialog may be gone when the answer arrives, so the watch is tested before any further
    // member is used.
    if (alive.Expired() || linked.Payload()) {
        co_return;
    }
    RequestOpen();
}

void AskToLoginDialog::RequestOpen() {
    const bool purchasePending = storeFacade_->IsPurchasePending();
    if (purchasePending && !BlockingDialogOpen()) {
        Open();
        return;
    }
    // Reached with a pending purchase only when another dialog blocks the way, which sets the
    // flag; with no pending purchase it cancels an earlier wait.
    shouldOpen_ = purchasePending;
}

void AskToLoginDialog::OnAnyDialogClosed() {
    if (shouldOpen_ && !BlockingDialogOpen()) {
        // Cleared before opening, so later close events do not open the invitation again.
        shouldOpen_ = false;
        Open();
    }
}

bool AskToLoginDialog::BlockingDialogOpen() const {
    return uiManager_->AnyPopupDialogOpen() || uiManager_->AnyFullScreenDialogOpen();
}

}  // namespace game
