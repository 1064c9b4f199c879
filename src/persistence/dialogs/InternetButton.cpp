/*
 * Guards a button's click with the connection state and keeps the offline mark in step with it.
 * The mark follows the time service's refresh event, while a click asks the service afresh.
 * Construct has to run before the button is enabled, because OnEnable already uses the time
 * service.
 */
#include "persistence/dialogs/InternetButton.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "persistence/dialogs/NoConnectionDialog.h"

namespace game {

void InternetButton::Describe(engine::Schema<InternetButton>& s) {
    s.Base<Button>();
    s.Field("noConnectionImage", &InternetButton::noConnectionImage);
}

void InternetButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &InternetButton::Construct);
}

void InternetButton::Construct(ITimeService& timeService, IUIManager& uiManager) {
    timeService_ = &timeService;
    uiManager_ = &uiManager;
}

void InternetButton::OnEnable() {
    connectionRefresh_ = engine::ScopedSubscription(timeService_->OnConnectionStateRefresh(),
                                                    [this] { OnInternetConnectionChanged(); });
    // No refresh reaches a disabled button, so the mark is brought up to date here instead of
    // waiting for the next event.
    ShowConnectionState();
}

void InternetButton::OnDisable() {
    connectionRefresh_.Reset();
}

void InternetButton::OnInternetConnectionChanged() {
    ShowConnectionState();
}

void InternetButton::ShowConnectionState() {
    if (engine::GameObject* image = noConnectionImage.Get()) {
        image->SetActive(!timeService_->HasConnection());
    }
}

void InternetButton::ClickPerformed() {
    if (!timeService_->HasConnection()) {
        uiManager_->OpenDialog<NoConnectionDialog>();
        // Returning here skips the base click, so listeners never see an offline press.
        return;
    }
    Button::ClickPerformed();
}

}  // namespace game
