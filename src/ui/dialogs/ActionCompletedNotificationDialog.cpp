#include "ui/dialogs/ActionCompletedNotificationDialog.h"

#include <utility>

#include "engine/di/Instantiator.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void ActionCompletedNotificationDialog::Describe(
    engine::Schema<ActionCompletedNotificationDialog>& s) {
    using D = ActionCompletedNotificationDialog;
    s.Field("toast", &D::toast);
    s.Field("icon", &D::icon);
    s.Field("titleText", &D::titleText);
    s.Field("bodyText", &D::bodyText);
    s.Field("displaySeconds", &D::displaySeconds);
}

void ActionCompletedNotificationDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ActionCompletedNotificationDialog::ConstructNotifications);
}

void ActionCompletedNotificationDialog::ConstructNotifications(
    ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

void ActionCompletedNotificationDialog::OnInit() {
    Dialog::OnInit();
    if (engine::GameObject* shown = toast.Get(); shown != nullptr && !showing_) {
        shown->SetActive(false);
    }
}

void ActionCompletedNotificationDialog::EnqueueNotification(Notification notification) {
    received_.push_back(notification);
    pending_.push_back(std::move(notification));
}

// Real time: a paused game still shows its toasts to the end.
void ActionCompletedNotificationDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    if (showing_) {
        shownFor_ += engine::Time::UnscaledDeltaTime();
        if (shownFor_ < displaySeconds) {
            return;
        }
        showing_.reset();
        if (engine::GameObject* shown = toast.Get()) {
            shown->SetActive(false);
        }
    }
    if (!pending_.empty()) {
        ShowNext();
    }
}

void ActionCompletedNotificationDialog::ShowNext() {
    showing_ = std::move(pending_.front());
    pending_.pop_front();
    shownFor_ = 0.0F;
    const auto localized = [this](const std::string& key) {
        return localizationService_ != nullptr ? localizationService_->GetLocalizedString(key)
                                               : key;
    };
    if (engine::Text* title = titleText.Get()) {
        title->SetText(localized(showing_->titleInfo));
    }
    if (engine::Text* body = bodyText.Get()) {
        body->SetText(localized(showing_->bodyInfo));
    }
    ShowSprite(icon.Get(), showing_->spriteInfo);
    if (engine::GameObject* shown = toast.Get()) {
        shown->SetActive(true);
    }
}

}  // namespace game
