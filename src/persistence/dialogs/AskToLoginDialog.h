#pragma once

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace game {

class IConfigsService;
class IStoreFacade;
class MapTypeProvider;

namespace gamekit {
class IAccountLinkingService;
}

// The invitation to sign in after a store purchase, for players whose account is not linked
// yet. It never opens over a popup or full-screen dialog: it waits for them to close.
class AskToLoginDialog : public Dialog {
public:
    // Its texts and buttons are the template's own.
    static void Describe(engine::Schema<AskToLoginDialog>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IStoreFacade& storeFacade, IConfigsService& configsService,
                   MapTypeProvider& mapTypeProvider,
                   gamekit::IAccountLinkingService& accountLinkingService, IUIManager& uiManager);

protected:
    void OnDestroy() override;

private:
    engine::Task<void> OfferSignIn(engine::LifetimeWatch alive);
    void RequestOpen();
    void OnAnyDialogClosed();
    bool BlockingDialogOpen() const;

    IStoreFacade* storeFacade_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    gamekit::IAccountLinkingService* accountLinkingService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::SubscriptionBag subscriptions_;
    bool shouldOpen_ = false;
};

}  // namespace game
