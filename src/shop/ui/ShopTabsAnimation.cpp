/*
 * Plays a short height bounce on the tab looks when a shop tab is clicked. Construct subscribes to
 * both buttons, and each click then bounces one look or two, depending on the selection flags that
 * NoteSelection recorded before the click. The subscriptions end when a scene change starts or the
 * component is destroyed.
 */
#include "shop/ui/ShopTabsAnimation.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/scenes/ISceneService.h"
#include "ui/core/Button.h"

namespace game {
namespace {

void Bounce(engine::RectTransform& tab, float width, float from, float to) {
    // Ends a bounce still running on this tab, so that two tweens don't write its size at once.
    engine::TweenManager::Current().KillTarget(&tab);
    // A bounce ends at the grown height, so the size goes back to the start first. Without this a
    // second bounce of the selected look would run from 160 to 160 and show nothing.
    tab.SetSizeDelta({width, from});
    engine::DoSizeDelta(tab, {width, to}, ShopTabsAnimation::kBounceSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true);
}

}  // namespace

void ShopTabsAnimation::Describe(engine::Schema<ShopTabsAnimation>& s) {
    s.Field("storeButton", &ShopTabsAnimation::storeButton);
    s.Field("specialButton", &ShopTabsAnimation::specialButton);
    s.Field("storeTabEnabled", &ShopTabsAnimation::storeTabEnabled);
    s.Field("storeTabDisabled", &ShopTabsAnimation::storeTabDisabled);
    s.Field("specialTabEnabled", &ShopTabsAnimation::specialTabEnabled);
    s.Field("specialTabDisabled", &ShopTabsAnimation::specialTabDisabled);
}

void ShopTabsAnimation::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ShopTabsAnimation::Construct);
}

void ShopTabsAnimation::Construct(ISceneService& sceneService) {
    sceneService_ = &sceneService;
    Subscribe();
}

void ShopTabsAnimation::Subscribe() {
    if (Button* store = storeButton.Get()) {
        storeClick_ =
            engine::ScopedSubscription(store->OnClick, [this] { AnimateOnStoreTabClick(); });
    }
    if (Button* special = specialButton.Get()) {
        specialClick_ =
            engine::ScopedSubscription(special->OnClick, [this] { AnimateOnSpecialTabClick(); });
    }
    if (sceneService_ != nullptr) {
        sceneChange_ = engine::ScopedSubscription(sceneService_->OnSceneChangeStarted(),
                                                  [this] { Unsubscribe(); });
    }
}

void ShopTabsAnimation::Unsubscribe() {
    storeClick_ = {};
    specialClick_ = {};
    sceneChange_ = {};
}

void ShopTabsAnimation::NoteSelection() {
    const auto shown = [](const engine::Ref<engine::RectTransform>& look) {
        // A look under an inactive parent doesn't count as shown, even if its own object is
        // active.
        return look.Get() != nullptr && look->gameObject()->ActiveInHierarchy();
    };
    storeWasSelected_ = shown(storeTabEnabled);
    specialWasSelected_ = shown(specialTabEnabled);
}

void ShopTabsAnimation::AnimateOnStoreTabClick() {
    // After a switch to the store tab the two looks on screen are the store's enabled one and the
    // special tab's disabled one, so these are the pair passed on. The special tab's handler
    // mirrors this.
    AnimateOnClick(storeWasSelected_, storeTabEnabled, specialTabDisabled);
}

void ShopTabsAnimation::AnimateOnSpecialTabClick() {
    AnimateOnClick(specialWasSelected_, specialTabEnabled, storeTabDisabled);
}

void ShopTabsAnimation::AnimateOnClick(bool wasSelected,
                                       const engine::Ref<engine::RectTransform>& enabled,
                                       const engine::Ref<engine::RectTransform>& otherDisabled) {
    engine::RectTransform* selected = enabled.Get();
    if (selected == nullptr) {
        return;
    }
    // For example, with the special tab selected, a click on the store tab finds false here: the
    // store look grows from 140 to 160 and the special tab's unselected look from 130 to 150. If
    // that second look isn't set, the selected one bounces alone.
    if (wasSelected) {
        AnimateActiveTab(*selected);
    } else if (engine::RectTransform* other = otherDisabled.Get()) {
        AnimateTabsSwitch(*selected, *other);
    } else {
        AnimateActiveTab(*selected);
    }
}

void ShopTabsAnimation::AnimateActiveTab(engine::RectTransform& tab) {
    Bounce(tab, kSelectedWidth, kSelectedHeight, kSelectedGrownHeight);
}

void ShopTabsAnimation::AnimateTabsSwitch(engine::RectTransform& activated,
                                          engine::RectTransform& deactivated) {
    AnimateActiveTab(activated);
    Bounce(deactivated, kOtherWidth, kOtherHeight, kOtherGrownHeight);
}

}  // namespace game
