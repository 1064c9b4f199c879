/*
 * Shows a missing currency amount over another dialog and sends the player on to a shop page.
 * Opening stores the parent and fills in the amount, and the get button later uses that stored
 * parent and the injected screen list to leave for the shop. Button subscriptions last from enable
 * to disable. The two concrete dialogs share all of this and differ in their shop page and in the
 * schema names of the shared members.
 */
#include "economy/ui/ShortageDialog.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "foundation/utils/NumberText.h"
#include "ui/core/Button.h"
#include "ui/hud/CounterTapDialogs.h"

namespace game {

namespace {

constexpr int kPrettyFrom = 10000;

// The two dialogs name the same members after their currency.
template <typename D>
void DescribeShortage(engine::Schema<D>& s, const char* amount, const char* get) {
    // The member belongs to the base class, so its pointer has the base's type; the cast turns it
    // into a pointer to a member of D, the type this schema describes.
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

void ShortageDialog::Construct(ITimeService& timeService, const CounterTapDialogs& screens) {
    timeService_ = &timeService;
    screens_ = &screens;
}

void ShortageDialog::Open(int missing, Dialog* parent) {
    if (timeService_ == nullptr || !timeService_->ServerTimeReceived()) {
        return;
    }
    // Held as a Ref, so a parent that is gone by the time the get button is pressed is skipped.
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

void ShortageDialog::OnGet() {
    Close();
    if (Dialog* parent = parent_.Get()) {
        parent->Close();
    }
    IUIManager* ui = GetUIManager();
    // Without a UI manager or screen list this is null, and the cast below then gives null too and
    // leads to the error log.
    Dialog* shop =
        ui != nullptr && screens_ != nullptr ? ui->FindDialog(screens_->shop.type) : nullptr;
    if (auto* page = dynamic_cast<IShopDialog*>(shop)) {
        page->OpenTo(shopPage_);
        return;
    }
    engine::log::Error("[" + Name() + "] the scene has no shop to open; both dialogs are closed");
}

void NotEnoughCoinsDialog::Describe(engine::Schema<NotEnoughCoinsDialog>& s) {
    DescribeShortage(s, "missingCoinsAmount", "getCoinsButton");
}

void NotEnoughGemsDialog::Describe(engine::Schema<NotEnoughGemsDialog>& s) {
    DescribeShortage(s, "missingGemsAmount", "getGemsButton");
}

}  // namespace game
