/*
 * Gives a group of the shop its button refresh, its notification state and its fade and growth on
 * appearing. Init collects the canvas group and the buttons; Show and Hide call it themselves when
 * no canvas group has been found yet. Hide sets alpha and scale to zero and Show tweens both back
 * to one, so a replay of the appearance needs Hide first. Opening the page marks the group's kind
 * as viewed, which leaves only the buttons to raise a notification.
 */
#include "shop/ui/ShopDialogGroupWidget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "shop/buttons/ShopButton.h"

namespace game {

void ShopDialogGroupWidget::Describe(engine::Schema<ShopDialogGroupWidget>& s) {
    s.Field("groupType", &ShopDialogGroupWidget::groupType);
    s.Field("canvasGroup", &ShopDialogGroupWidget::canvasGroup);
}

void ShopDialogGroupWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ShopDialogGroupWidget::Construct);
}

void ShopDialogGroupWidget::Construct(IShopManager& shopManager) {
    shopManager_ = &shopManager;
}

void ShopDialogGroupWidget::UpdateView() {
    for (ShopButton* button : shopButtons_) {
        button->UpdateView();
    }
}

bool ShopDialogGroupWidget::IsNotificationActive() {
    if (std::any_of(shopButtons_.begin(), shopButtons_.end(),
                    [](ShopButton* button) { return button->NotificationIsActive(); })) {
        return true;
    }
    // Without a shop manager only the buttons count.
    return shopManager_ != nullptr && !shopManager_->IsGroupViewed(groupType);
}

void ShopDialogGroupWidget::Init() {
    // The layout's choice wins over the component on the object. When both are missing the group
    // stays null, and Show and Hide do nothing.
    group_ = canvasGroup.Get() != nullptr ? canvasGroup.Get()
                                          : gameObject()->GetComponent<engine::CanvasGroup>();
    shopButtons_ = gameObject()->GetComponentsInChildren<ShopButton>(true);
    UpdateView();
}

engine::CanvasGroup* ShopDialogGroupWidget::Group() {
    if (group_.Get() == nullptr) {
        Init();
    }
    return group_.Get();
}

float ShopDialogGroupWidget::Alpha() const {
    const engine::CanvasGroup* group = group_.Get();
    // Does not run Init as Group does, so a group not yet initialised reports itself as fully
    // visible.
    return group != nullptr ? group->Alpha() : 1.0F;
}

void ShopDialogGroupWidget::StopTweens() {
    engine::TweenManager& tweens = engine::TweenManager::Current();
    tweens.KillTarget(static_cast<const engine::Object*>(transform()));
    if (engine::CanvasGroup* group = group_.Get()) {
        tweens.KillTarget(static_cast<const engine::Object*>(group));
    }
}

void ShopDialogGroupWidget::Show(float delay, const engine::AnimationCurve& curve) {
    engine::CanvasGroup* group = Group();
    if (group == nullptr || group->Alpha() >= 1.0F) {
        return;
    }
    // An earlier Show may still be running or waiting out its delay, and its tweens would compete
    // with the new ones over the same alpha and scale.
    StopTweens();
    engine::Tween fade = engine::DoFade(*group, 1.0F, FADE_DURATION);
    // Unscaled time is needed because the shop pauses the game while open. The explicit targets
    // are what StopTweens looks for. With a delay of 0.1 the fade ends at 0.35 seconds and the
    // growth at 0.5.
    fade.SetDelay(delay).SetUpdate(true).SetTarget(*group);
    engine::Tween grow = engine::DoScale(*transform(), 1.0F, SCALE_DURATION);
    grow.SetDelay(delay).SetUpdate(true).SetTarget(*transform());
    // An empty curve would hold the group at nothing.
    if (curve.Length() > 0) {
        fade.SetEase(curve);
        grow.SetEase(curve);
    }
}

void ShopDialogGroupWidget::Hide() {
    engine::CanvasGroup* group = Group();
    if (group == nullptr || group->Alpha() <= 0.0F) {
        return;
    }
    StopTweens();
    group->SetAlpha(0.0F);
    transform()->SetLocalScale(engine::Vector3::zero);
}

void ShopDialogGroupWidget::OnPageOpened() {
    if (shopManager_ != nullptr) {
        shopManager_->SetGroupNotificationViewed(groupType, true);
    }
}

}  // namespace game
