/*
 * Decides on enabling whether the cloud-save panel shows and what it holds. OnEnable wires the
 * copy button, then either switches the object off or starts Fill, which asks for the link state
 * and shows the sign-in button or the account id. CopyId later takes its text from the label that
 * Fill wrote. Construct has to run before the first enable, because the visibility test uses the
 * injected services.
 */
#include "persistence/dialogs/CloudSaveWidget.h"

#include <optional>
#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/device/Clipboard.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "persistence/backend/AccountLinkingHandler.h"
#include "persistence/backend/GameKitServices.h"
#include "persistence/dialogs/CloudEnabledHere.h"
#include "persistence/dialogs/LoginButton.h"
#include "persistence/records/ShopSaveData.h"
#include "ui/core/ViewRefs.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {

void CloudSaveWidget::Describe(engine::Schema<CloudSaveWidget>& s) {
    s.Field("cloudIdText", &CloudSaveWidget::cloudIdText);
    s.Field("idHolder", &CloudSaveWidget::idHolder);
    s.Field("copyIdButton", &CloudSaveWidget::copyIdButton);
    s.Field("loginButton", &CloudSaveWidget::loginButton);
}

void CloudSaveWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CloudSaveWidget::Construct);
}

void CloudSaveWidget::Construct(ISaveDataService& saveDataService, MapTypeProvider& mapTypeProvider,
                                IConfigsService& configsService,
                                gamekit::ISessionService& sessionService,
                                gamekit::IAccountLinkingService& accountLinkingService,
                                ITimeService& timeService, engine::IClipboard& clipboard) {
    saveDataService_ = &saveDataService;
    mapTypeProvider_ = &mapTypeProvider;
    configsService_ = &configsService;
    sessionService_ = &sessionService;
    accountLinkingService_ = &accountLinkingService;
    timeService_ = &timeService;
    clipboard_ = &clipboard;
}

void CloudSaveWidget::OnEnable() {
    if (Button* copy = copyIdButton.Get()) {
        // The subscription lasts until OnDisable resets it, so clicks reach CopyId only while the
        // widget is enabled.
        copyClick_ = engine::ScopedSubscription(copy->OnClick, [this] { CopyId(); });
    }
    if (!ShouldBeVisible()) {
        gameObject()->SetActive(false);
        return;
    }
    Fill(Watch()).Forget();
}

void CloudSaveWidget::OnDisable() {
    copyClick_.Reset();
}

bool CloudSaveWidget::ShouldBeVisible() {
    // Place and connection are required of everyone, so a failure here returns before the shop
    // record is loaded.
    if (!CloudEnabledHere(*mapTypeProvider_, *configsService_) || !timeService_->HasConnection()) {
        return false;
    }
    // With protection off, players pass without ShopSaveData being loaded; with it on, a player
    // who has no cash purchase gets false.
    return !configsService_->RemoteGameConfig().enablePayerCloudSaveProtection ||
           saveDataService_->LoadData<ShopSaveData>()->HasPurchasedForCash();
}

engine::Task<void> CloudSaveWidget::Fill(engine::LifetimeWatch alive) {
    const gamekit::Response<bool> linked = co_await accountLinkingService_->IsAccountLinked();
    // The widget may be gone by the time the answer arrives, so nothing of it is touched before
    // this test.
    if (alive.Expired()) {
        co_return;
    }
    const bool isLinked = linked.Payload();
    if (LoginButton* login = loginButton.Get()) {
        login->gameObject()->SetActive(!isLinked);
    }
    if (!isLinked) {
        co_return;
    }
    SetShown(idHolder, true);
    const std::optional<gamekit::ApiAccount>& account = sessionService_->Account();
    // The link state and the account come from different services, so one can be present without
    // the other; the label then keeps the text it had.
    if (!account) {
        engine::log::Error("[CloudSaveWidget] The account is linked but no account is held");
        co_return;
    }
    SetLabel(cloudIdText, account->user.id);
}

void CloudSaveWidget::CopyId() {
    IUIManager* uiManager = GetUIManager();
    auto* dialog = uiManager != nullptr ? uiManager->GetDialog<InformationalDialog>() : nullptr;
    if (dialog != nullptr) {
        dialog->Show(copyIdButton->transform()->Position(), COPIED_TEXT, COPIED_TEXT_LIFETIME);
    } else {
        // The message is only a confirmation: when it cannot be shown, the id is still copied
        // below.
        engine::log::Error("[CloudSaveWidget] No InformationalDialog to confirm the copy");
    }
    // Reading the label rather than the session gives the player exactly the text on screen; a
    // missing label puts an empty string on the clipboard.
    const engine::Text* idText = cloudIdText.Get();
    clipboard_->SetText(idText != nullptr ? idText->GetText() : std::string());
}

}  // namespace game
