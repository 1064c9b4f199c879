/*
 * Shows the stock's amount of one currency and, when tapped, closes competing dialogs and opens
 * the shop on its group. Stock events are heard from Awake on, not just while enabled. A drop
 * makes HandleResourceChanged call Pop at once, which animates the icon and starts the count; a
 * gain is only recorded in shownAmount_, and the text follows at the next Pop, unless
 * alwaysRefreshChange is set.
 */
#include "ui/hud/CurrencyWidget.h"

#include <optional>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IResourceStock.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/core/Dialog.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/CounterTapDialogs.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// The dependencies are injected as lists so that each may be absent: an empty list gives null,
// which the users of the field check, and of several entries the first is taken.
template <typename T>
T* FirstOf(const std::vector<T*>& bound) {
    return bound.empty() ? nullptr : bound.front();
}

// An empty optional is skipped, which covers a composition that names no battle pass; the
// inventory's plain id converts to a filled one.
void CloseWhenOpen(IUIManager& ui, const std::optional<DialogTypeId>& type) {
    // One not built yet is closed: nothing to build.
    Dialog* dialog = type ? ui.FindBuiltDialog(type->type) : nullptr;
    if (dialog != nullptr && dialog->IsActive()) {
        dialog->Close();
    }
}

}  // namespace

void CurrencyWidget::Describe(engine::Schema<CurrencyWidget>& s) {
    s.Base<Button>();
    s.Field("icon", &CurrencyWidget::icon);
    s.Field("currencyConfig", &CurrencyWidget::currencyConfig);
    s.Field("shopGroupType", &CurrencyWidget::shopGroupType);
    s.Field("iconImage", &CurrencyWidget::iconImage);
    s.Field("valueText", &CurrencyWidget::valueText);
    s.Field("plusObject", &CurrencyWidget::plusObject);
    s.Field("alwaysRefreshChange", &CurrencyWidget::alwaysRefreshChange);
}

void CurrencyWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CurrencyWidget::Construct);
}

void CurrencyWidget::Construct(std::vector<IResourceStock*> stock,
                               std::vector<IShopManager*> shopManager,
                               std::vector<ITimeService*> timeService,
                               std::vector<IUIManager*> uiManager,
                               std::vector<CounterTapDialogs*> screens) {
    stock_ = FirstOf(stock);
    shopManager_ = FirstOf(shopManager);
    timeService_ = FirstOf(timeService);
    uiManager_ = FirstOf(uiManager);
    screens_ = FirstOf(screens);
}

void CurrencyWidget::Awake() {
    Button::Awake();
    const ResourceConfig* config = currencyConfig.Get();
    // Without a config or a stock the widget never subscribes, and its icon and text stay as they
    // were set up.
    if (config == nullptr || stock_ == nullptr) {
        return;
    }
    resourceChanged_ =
        engine::ScopedSubscription(stock_->OnResourceChanged(),
                                   [this](const std::string& key) { HandleResourceChanged(key); });
    ShowSprite(iconImage.Get(), config->sprite);
    shownAmount_ = Amount();
    if (AnimatedValueText* text = valueText.Get()) {
        // Shown without animation, so the starting amount does not count up.
        text->SetValue(shownAmount_, {}, true);
    }
}

void CurrencyWidget::OnEnable() {
    Button::OnEnable();
    if (engine::GameObject* plus = plusObject.Get()) {
        plus->SetActive(shopManager_ != nullptr && shopManager_->IsShopAvailable());
    }
}

int CurrencyWidget::Amount() const {
    const ResourceConfig* config = currencyConfig.Get();
    return config != nullptr && stock_ != nullptr ? stock_->AmountOf(config->key) : 0;
}

void CurrencyWidget::HandleResourceChanged(const std::string& key) {
    const ResourceConfig* config = currencyConfig.Get();
    if (config == nullptr || key != config->key) {
        return;
    }
    const int amount = Amount();
    const bool spent = amount < shownAmount_;
    // Recorded even when no pop follows, so it can be ahead of the text. After a gain from 100 to
    // 150 the text may still show 100, yet a drop to 120 counts as spent because it is compared
    // with 150.
    shownAmount_ = amount;
    // Gains are popped by the flights landing on the icon.
    if (spent || alwaysRefreshChange) {
        Pop();
    }
}

engine::Transform* CurrencyWidget::Icon() const {
    engine::Transform* set = icon.Get();
    // Falls back to the widget's own transform, so Pop can use the result without a check.
    return set != nullptr ? set : transform();
}

void CurrencyWidget::Pop() {
    engine::Transform* target = Icon();
    // Ends a pop still running before the scale is reset, so pops in quick succession each start
    // from one and do not build up.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(target), true);
    target->SetLocalScale(engine::Vector3::one);
    engine::DoPunchScale(*target, {POP_STRENGTH, POP_STRENGTH, POP_STRENGTH}, POP_DURATION, 10,
                         1.0F)
        .SetUpdate(true)
        .SetTarget(*target);
    // Amount() gives 0 without a config, and the check keeps that 0 from being shown as a real
    // amount.
    if (AnimatedValueText* text = valueText.Get(); text != nullptr && currencyConfig.Get()) {
        shownAmount_ = Amount();
        text->SetValue(shownAmount_);
    }
}

// Also covers the pointers that ClickPerformed uses unchecked, so a new dependency there belongs
// in this condition too.
bool CurrencyWidget::CanOpenShop() const {
    return shopManager_ != nullptr && shopManager_->IsShopAvailable() && timeService_ != nullptr &&
           timeService_->ServerTimeReceived() && uiManager_ != nullptr && screens_ != nullptr;
}

void CurrencyWidget::ClickPerformed() {
    if (!CanOpenShop()) {
        return;
    }
    // Both are closed before the shop is looked up, so they stay closed even if no shop dialog is
    // found.
    CloseWhenOpen(*uiManager_, screens_->inventory);
    CloseWhenOpen(*uiManager_, screens_->battlePass);
    auto* shop = dynamic_cast<IShopDialog*>(uiManager_->FindDialog(screens_->shop.type));
    if (shop == nullptr) {
        engine::log::Error("[CurrencyWidget] the scene has no " + screens_->shop.name + " for " +
                           Name());
        return;
    }
    shop->OpenTo(shopGroupType);
    // Comes last, so a tap that opens no shop does not reach the base click.
    Button::ClickPerformed();
}

}  // namespace game
