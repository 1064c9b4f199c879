/*
 * Controls the shop button on the HUD: whether it is shown, whether its dot is lit and whether a
 * click may open the shop. UpdateView decides the first two afresh from the map, the shop, the
 * connection and the dialog, and is run again on enabling, on a connection change, on a viewed
 * notification and at the tutorial's end.
 */
#include "shop/ui/ShopOpenButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/objectives/ITutorialService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "shop/ui/ShopDialog.h"

namespace game {

void ShopOpenButton::Describe(engine::Schema<ShopOpenButton>& s) {
    s.Base<InternetButton>();
    s.Field("notificationObject", &ShopOpenButton::notificationObject);
}

void ShopOpenButton::InjectFrom(engine::IInstantiator& instantiator) {
    InternetButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShopOpenButton::Construct);
}

void ShopOpenButton::Construct(MapTypeProvider& mapTypeProvider, IShopManager& shopManager,
                               ITimeService& timeService, IUIManager& uiManager,
                               ITutorialService& tutorialService) {
    mapTypeProvider_ = &mapTypeProvider;
    shopManager_ = &shopManager;
    timeService_ = &timeService;
    uiManager_ = &uiManager;
    // Kept while hidden: the tutorial's end is what shows the button there.
    tutorialCompleted_ =
        engine::ScopedSubscription(tutorialService.OnTutorialCompleted(), [this] { UpdateView(); });
}

void ShopOpenButton::OnEnable() {
    InternetButton::OnEnable();
    // Unlike the tutorial subscription, this one is needed only while the button is enabled, and
    // OnEnable refreshes the view anyway.
    if (shopManager_ != nullptr) {
        notificationViewed_ = engine::ScopedSubscription(shopManager_->OnShopNotificationViewed(),
                                                         [this] { UpdateView(); });
    }
    UpdateView();
}

void ShopOpenButton::OnDisable() {
    notificationViewed_.Reset();
    InternetButton::OnDisable();
}

void ShopOpenButton::OnInternetConnectionChanged() {
    InternetButton::OnInternetConnectionChanged();
    UpdateView();
}

void ShopOpenButton::UpdateView() {
    // Construct sets the services together, so these two checks also cover the UI manager and the
    // time service used below.
    if (mapTypeProvider_ == nullptr || shopManager_ == nullptr) {
        return;
    }
    const MapType map = mapTypeProvider_->MapType();
    const bool shown = (MapTypeExtensions::IsHub(map) || map == MapType::TutorialZone) &&
                       shopManager_->IsShopAvailable();
    // Activating the object can bring on OnEnable, which calls UpdateView again; writing only a
    // changed state keeps the two from calling each other without end.
    if (gameObject()->ActiveSelf() != shown) {
        gameObject()->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    if (engine::GameObject* dot = notificationObject.Get()) {
        const ShopDialog* shop = uiManager_->GetDialog<ShopDialog>();
        // The dot stays dark offline, when a click would not open the shop, and also while there
        // is no dialog to ask.
        dot->SetActive(timeService_->HasConnection() && shop != nullptr &&
                       shop->IsNotificationActive());
    }
}

void ShopOpenButton::ClickPerformed() {
    InternetButton::ClickPerformed();
    if (timeService_ == nullptr || !timeService_->HasConnection()) {
        return;
    }
    // The same condition as in ShopDialog::OpenTo, needed here because this path opens the dialog
    // without going through it.
    if (!timeService_->ServerTimeReceived()) {
        engine::log::Info("[Shop] the shop opens once the server time is known");
        return;
    }
    uiManager_->OpenDialog<ShopDialog>();
}

}  // namespace game
