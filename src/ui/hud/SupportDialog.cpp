/*
 * Offers mail and community links while holding the game paused. OnInit ties the three buttons to
 * their actions and OnDestruct releases them, while BeforeOpen and BeforeClose carry the pause and
 * resume. The services come from Construct, which has to run before the dialog opens, as
 * BeforeOpen uses the time service unchecked.
 */
#include "ui/hud/SupportDialog.h"

#include "engine/device/DeviceActions.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/platform/ISupportDetails.h"
#include "ui/core/Button.h"
#include "ui/hud/PauseDialog.h"
#include "ui/hud/SupportLinks.h"

namespace game {

void SupportDialog::Describe(engine::Schema<SupportDialog>& s) {
    s.Field("mailButton", &SupportDialog::mailButton);
    s.Field("communityButton", &SupportDialog::communityButton);
    s.Field("resumeButton", &SupportDialog::resumeButton);
    s.Field("supportConfig", &SupportDialog::supportConfig);
}

std::string SupportDialog::GetEscapeUrl(std::string_view url) {
    return SupportLinks::GetEscapeUrl(url);
}

void SupportDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SupportDialog::Construct);
}

void SupportDialog::Construct(ITimeService& timeService, ISupportDetails& supportDetails,
                              engine::IDeviceActions& deviceActions) {
    timeService_ = &timeService;
    supportDetails_ = &supportDetails;
    deviceActions_ = &deviceActions;
}

// Each button is optional; one that is not set is simply not wired.
void SupportDialog::OnInit() {
    if (Button* button = mailButton.Get()) {
        mailClicked_ = engine::ScopedSubscription(button->OnClick, [this] { SendMail(); });
    }
    if (Button* button = communityButton.Get()) {
        communityClicked_ =
            engine::ScopedSubscription(button->OnClick, [this] { OpenCommunity(); });
    }
    if (Button* button = resumeButton.Get()) {
        resumeClicked_ = engine::ScopedSubscription(button->OnClick, [this] { Close(); });
    }
}

// The handlers capture this, so they are dropped before the base class tears the dialog down.
void SupportDialog::OnDestruct() {
    mailClicked_.Reset();
    communityClicked_.Reset();
    resumeClicked_.Reset();
    Dialog::OnDestruct();
}

void SupportDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    timeService_->PauseGame(0.0f);
}

void SupportDialog::BeforeClose() {
    Dialog::BeforeClose();
    IUIManager* manager = GetUIManager();
    const PauseDialog* pause = manager != nullptr ? manager->GetDialog<PauseDialog>() : nullptr;
    // An active pause dialog still needs the game stopped, so the resume is left out in that case.
    // With no UI manager or no such dialog, the game resumes.
    if (pause == nullptr || !pause->IsActive()) {
        timeService_->ResumeGame(0.0f);
    }
}

// The record is checked on each click rather than when the dialog opens, so a bad one is logged at
// each attempt.
void SupportDialog::SendMail() {
    if (const SupportConfig* config = SupportLinks::Usable(supportConfig, "SupportDialog")) {
        deviceActions_->OpenUrl(SupportLinks::MailUrl(*config, *supportDetails_));
    }
}

void SupportDialog::OpenCommunity() {
    if (const SupportConfig* config = SupportLinks::Usable(supportConfig, "SupportDialog")) {
        deviceActions_->OpenUrl(config->communityLink);
    }
}

}  // namespace game
