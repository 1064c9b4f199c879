/*
 * Gives the merchant character one floating button. OnEnable queues the work until the scene is
 * ready, then CreateWidget awaits the factory, parents the result and points it at this character.
 * Both waits can outlast the character, so each goes through an engine::Ref that is tested before
 * the object is used again.
 */
#include "shop/merchant/MerchantUi.h"

#include <exception>
#include <string>

#include "assets/factories/IUiFactory.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/Scene.h"
#include "shop/merchant/MerchantFloatingExpandingWidget.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

void MerchantUi::Describe(engine::Schema<MerchantUi>& s) {
    s.Field("uiExpandDistance", &MerchantUi::uiExpandDistance);
}

void MerchantUi::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MerchantUi::Construct);
}

void MerchantUi::Construct(IUiFactory& uiFactory, IUIManager& uiManager) {
    uiFactory_ = &uiFactory;
    uiManager_ = &uiManager;
}

void MerchantUi::OnEnable() {
    // creating_ covers the time before the widget exists and merchantWidget_ the time after, so
    // enabling the character again does not make a second button.
    if (creating_ || merchantWidget_.Get() != nullptr) {
        return;
    }
    creating_ = true;
    Scene::Ready([self = engine::Ref<MerchantUi>(this)] {
        if (MerchantUi* merchant = self.Get()) {
            merchant->CreateWidget().Forget();
        }
    });
}

engine::Task<void> MerchantUi::CreateWidget() {
    if (uiFactory_ == nullptr) {
        co_return;
    }
    const engine::Ref<MerchantUi> self(this);
    const std::string name = gameObject()->Name();  // the merchant may be gone after the wait
    MerchantFloatingExpandingWidget* widget = nullptr;
    // The task is started with Forget, so no caller sees a failure; it is logged here and the
    // merchant simply goes without its button.
    try {
        widget = co_await uiFactory_->CreateMerchantFloatingInfoWidget();
    } catch (const std::exception& error) {
        engine::log::Error("Merchant \"" + name + "\" has no floating widget: " + error.what());
        co_return;
    }
    if (widget == nullptr) {
        co_return;
    }
    // No member may be touched after the wait until this check passes. If the character is gone,
    // the new widget has nobody to follow and is destroyed.
    if (self.Get() == nullptr) {
        widget->gameObject()->Destroy();
        co_return;
    }
    merchantWidget_ = widget;
    if (auto* worldSpace =
            uiManager_ != nullptr ? uiManager_->GetDialog<WorldSpaceDialog>() : nullptr) {
        widget->transform()->SetParent(worldSpace->transform(), false);
    }
    // The scale is set after the parent, so it is 1 relative to whichever parent the widget ended
    // up with.
    widget->transform()->SetLocalScale(engine::Vector3::one);
    widget->Setup(*transform(), uiExpandDistance);
}

}  // namespace game
