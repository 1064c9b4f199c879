/*
 * Binds a counter to one resource key and keeps its number and animations in step with the stock.
 * Init looks the key up in the config database and sets resourceConfig_, which marks the counter
 * as bound: while it is null, amount updates and stock events return early. Stock events, heard
 * from OnEnable to OnDisable, refresh cachedAmount_ and choose the animation by comparing it with
 * the amount before. The scale animations share one transform, so each stops the one before it.
 */
#include "ui/hud/CollectedResourceInfoWidget.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventoryDialog.h"
#include "foundation/contracts/items/IResourceStock.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/utils/Constants.h"
#include "ui/core/Dialog.h"
#include "ui/core/ViewRefs.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/CounterTapDialogs.h"

namespace game {
namespace {

// Null when the service, the database or the decoration asset is absent, so callers need a
// fallback of their own.
const DecorationConfig* Decoration(const IConfigsService* configs) {
    if (configs == nullptr) {
        return nullptr;
    }
    const auto database = configs->Database();
    return database != nullptr ? database->decorationConfig.Get() : nullptr;
}

bool IsCurrency(const std::string& key) {
    return key == Constants::HARD_CURRENCY_KEY || key == Constants::SOFT_CURRENCY_KEY;
}

// Resetting the scale matters as much as stopping the tween: a punch cut off halfway would leave
// its scale behind, and the next one would start from that size.
void KillTweensOf(engine::Transform& target) {
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&target));
    target.SetLocalScale(engine::Vector3::one);
}

}  // namespace

void CollectedResourceInfoWidget::Describe(engine::Schema<CollectedResourceInfoWidget>& s) {
    s.Base<ResourceInfoWidget>();
    s.Field("rectTransform", &CollectedResourceInfoWidget::rectTransform);
    s.Field("canvasGroup", &CollectedResourceInfoWidget::canvasGroup);
    s.Field("plusSymbol", &CollectedResourceInfoWidget::plusSymbol);
}

void CollectedResourceInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ResourceInfoWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CollectedResourceInfoWidget::Construct);
}

void CollectedResourceInfoWidget::Construct(IConfigsService& configsService, IResourceStock& stock,
                                            MapTypeProvider& mapTypeProvider,
                                            ITimeService& timeService, IShopManager& shopManager,
                                            IUIManager& uiManager,
                                            const CounterTapDialogs& tapDialogs) {
    configsService_ = &configsService;
    stock_ = &stock;
    mapTypeProvider_ = &mapTypeProvider;
    timeService_ = &timeService;
    shopManager_ = &shopManager;
    uiManager_ = &uiManager;
    tapDialogs_ = &tapDialogs;
}

void CollectedResourceInfoWidget::ClickPerformed() {
    const bool serverTime = timeService_ != nullptr && timeService_->ServerTimeReceived();
    if (shopManager_ == nullptr || !shopManager_->IsShopAvailable() || !serverTime) {
        return;
    }
    ResourceInfoWidget::ClickPerformed();
    // Outside the hubs and the tutorial zone the base click has still run; only the dialog is left
    // out.
    if (IsInteractable()) {
        OpenTapDialog();
    }
}

// Uses tapDialogs_ and uiManager_ without a check because ClickPerformed has already found
// shopManager_ set, and Construct sets all of them together.
void CollectedResourceInfoWidget::OpenTapDialog() {
    const bool currency = IsCurrency(key_);
    const DialogTypeId& type = currency ? tapDialogs_->shop : tapDialogs_->inventory;
    Dialog* dialog = uiManager_->FindDialog(type.type);
    if (dialog == nullptr) {
        engine::log::Error("[CollectedResourceInfoWidget] the scene has no " + type.name +
                           " to open for \"" + key_ + "\"");
        return;
    }
    if (!currency) {
        if (auto* inventory = dynamic_cast<IInventoryDialog*>(dialog)) {
            inventory->OpenOnResources(key_);
        }
    } else if (auto* shop = dynamic_cast<IShopDialog*>(dialog)) {
        // Only the two currency keys reach this branch, so a key that is not the hard currency is
        // the soft one.
        shop->OpenTo(key_ == Constants::HARD_CURRENCY_KEY ? ShopGroupType::HardCurrency
                                                          : ShopGroupType::SoftCurrency);
    }
}

void CollectedResourceInfoWidget::Init(const std::string& key, bool playAppearAnimation) {
    // Set before the lookup, so Key() returns the requested key even when the counter stays
    // unbound.
    key_ = key;
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const ResourceBaseConfig* config =
        database != nullptr ? database->FindResourceConfig(key) : nullptr;
    // A cast of null gives null, so a missing database, an unknown key and a config of another
    // class all end in the error below. On a reused counter this also drops the earlier binding.
    resourceConfig_ = dynamic_cast<const ResourceConfig*>(config);
    if (resourceConfig_ == nullptr) {
        engine::log::Error("[CollectedResourceInfoWidget] " + Name() + ": \"" + key +
                           "\" is not a resource with a counter; the counter stays unbound");
        return;
    }
    // Has to come after resourceConfig_ is set, or it would return early, and before Setup, which
    // is given the cachedAmount_ read here.
    ForceUpdateResourceAmount();
    const DecorationConfig* decoration = Decoration(configsService_);
    Setup(resourceConfig_->sprite, cachedAmount_,
          decoration != nullptr ? decoration->white : engine::Color32{});
    ShowSprite(background.Get(), resourceConfig_->widgetBackgroundSprite);
    RefreshPlusIcon();
    if (playAppearAnimation) {
        PlayAppearAnimation();
    }
}

void CollectedResourceInfoWidget::ForceUpdateResourceAmount() {
    if (resourceConfig_ == nullptr || stock_ == nullptr) {
        return;
    }
    cachedAmount_ = stock_->AmountOf(key_);
    if (AnimatedValueText* text = valueText.Get()) {
        text->SetValue(cachedAmount_);
    }
}

bool CollectedResourceInfoWidget::IsInteractable() const {
    if (mapTypeProvider_ == nullptr) {
        return false;
    }
    const MapType map = mapTypeProvider_->MapType();
    return MapTypeExtensions::IsHub(map) || map == MapType::TutorialZone;
}

void CollectedResourceInfoWidget::RefreshPlusIcon() {
    const bool serverTime = timeService_ != nullptr && timeService_->ServerTimeReceived();
    // Worked out only at the moment of the call: if the server time arrives or the map changes
    // later, the icon stays as it is until the next call.
    SetShown(plusSymbol, IsCurrency(key_) && IsInteractable() && serverTime);
}

void CollectedResourceInfoWidget::OnEnable() {
    ResourceInfoWidget::OnEnable();
    if (stock_ != nullptr) {
        changed_ = engine::ScopedSubscription(
            stock_->OnResourceChanged(),
            [this](const std::string& key) { HandleResourceChanged(key); });
    }
    // Changes made while the counter was disabled sent it no event, so the amount is read afresh.
    // Before Init this does nothing.
    ForceUpdateResourceAmount();
    RefreshPlusIcon();
}

void CollectedResourceInfoWidget::OnDisable() {
    changed_.Reset();
    ResourceInfoWidget::OnDisable();
}

void CollectedResourceInfoWidget::HandleResourceChanged(const std::string& key) {
    if (resourceConfig_ == nullptr || key != key_) {
        return;
    }
    // The old amount must be kept before the new one overwrites it. From 50 to 30 is a reduction
    // and shakes; from 50 to 70, or 50 again, pulses. stock_ needs no check here, as the event
    // comes from it.
    const int old = cachedAmount_;
    cachedAmount_ = stock_->AmountOf(key_);
    const bool reduced = cachedAmount_ < old;
    if (AnimatedValueText* text = valueText.Get()) {
        text->SetValue(cachedAmount_, {}, false, reduced);
    }
    if (reduced) {
        PlayReducedAnimation();
    } else {
        PlayPulseAnimation();
    }
}

engine::Transform* CollectedResourceInfoWidget::Animated() const {
    return rectTransform.Get();
}

void CollectedResourceInfoWidget::PlayReducedAnimation() {
    engine::Transform* target = Animated();
    if (target == nullptr) {
        return;
    }
    KillTweensOf(*target);
    engine::DoPunchScale(*target, {0.15f, 0.15f, 0.15f}, 0.3f, 0, 0.0f)
        .SetEase(engine::Ease::InOutSine)
        .SetUpdate(true);
}

void CollectedResourceInfoWidget::PlayPulseAnimation() {
    engine::Transform* target = Animated();
    if (target == nullptr) {
        return;
    }
    KillTweensOf(*target);
    engine::Tween pulse = engine::DoPunchScale(*target, {0.2f, 0.2f, 0.2f}, 0.1f, 10, 1.0f);
    const DecorationConfig* decoration = Decoration(configsService_);
    // Without a decoration, or with an empty curve, the pulse keeps the ease it was created with.
    if (decoration != nullptr && decoration->resourceWidgetBounceCurve.Length() > 0) {
        pulse.SetEase(decoration->resourceWidgetBounceCurve);
    }
    pulse.SetUpdate(true);
}

void CollectedResourceInfoWidget::PlayAppearAnimation() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // A finished PlayDisappearAnimation leaves the alpha at zero, so a reused counter would
        // otherwise grow in unseen.
        group->SetAlpha(1.0f);
    }
    engine::Transform* target = Animated();
    if (target == nullptr) {
        return;
    }
    KillTweensOf(*target);
    // Must follow KillTweensOf, which sets the scale to one; in the other order the counter would
    // start at full size.
    target->SetLocalScale(engine::Vector3::zero);
    engine::DoScale(*target, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

void CollectedResourceInfoWidget::PlayDisappearAnimation(float duration) {
    // An earlier fade would otherwise go on beside the new one and could deactivate the object
    // before the new duration is over.
    fadeTween_.Kill();
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        // With no group there is nothing to fade, so the duration is ignored and the object goes
        // at once.
        gameObject()->SetActive(false);
        return;
    }
    // The completion callback captures this, so the tween is linked to the widget through Watch().
    fadeTween_ = engine::DoFade(*group, 0.0f, duration).SetLink(Watch()).OnComplete([this] {
        gameObject()->SetActive(false);
    });
}

}  // namespace game
