#include "economy/ui/ShortageDialog.h"

#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/utils/NumberText.h"
#include "ui/core/Button.h"

namespace game {

namespace {

constexpr int kPrettyFrom = 10000;

// The two dialogs name the same members after their currency.
template <typename D>
void DescribeShortage(engine::Schema<D>& s, const char* amount, const char* get) {
    s.Field(amount, static_cast<engine::Ref<engine::Text> D::*>(&D::missingAmount));
    s.Field(get, static_cast<engine::Ref<Button> D::*>(&D::getButton));
    s.Field("closeButtonSecondary",
            static_cast<engine::Ref<Button> D::*>(&D::closeButtonSecondary));
}

}  // namespace

void ShortageDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShortageDialog::Construct);
}

void ShortageDialog::Construct(ITimeService& timeService) {
    timeService_ = &timeService;
}

void ShortageDialog::Open(int missing, Dialog* parent) {
    if (timeService_ == nullptr || !timeService_->ServerTimeReceived()) {
        return;
    }
    parent_ = parent;
    Dialog::Open();
    if (engine::Text* text = missingAmount.Get()) {
        text->SetText(Extensions::ToPrettyNumber(missing, kPrettyFrom));
    }
}

void ShortageDialog::OnEnable() {
    Dialog::OnEnable();
    if (Button* get = getButton.Get()) {
        get_ = engine::ScopedSubscription(get->OnClick, [this] { OnGet(); });
    }
    if (Button* close = closeButtonSecondary.Get()) {
        closeSecondary_ = engine::ScopedSubscription(close->OnClick, [this] { Close(); });
    }
}

void ShortageDialog::OnDisable() {
    get_.Reset();
    closeSecondary_.Reset();
    Dialog::OnDisable();
}

// The shop is not built yet, so the way ends with both dialogs closed.
void ShortageDialog::OnGet() {
    Close();
    if (Dialog* parent = parent_.Get()) {
        parent->Close();
    }
}

void NotEnoughCoinsDialog::Describe(engine::Schema<NotEnoughCoinsDialog>& s) {
    DescribeShortage(s, "missingCoinsAmount", "getCoinsButton");
}

void NotEnoughGemsDialog::Describe(engine::Schema<NotEnoughGemsDialog>& s) {
    DescribeShortage(s, "missingGemsAmount", "getGemsButton");
}

}  // namespace game
