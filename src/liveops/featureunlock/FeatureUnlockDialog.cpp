/*
 * Shows one feature's unlock content by loading the widget prefab its configuration names and
 * placing it under the holder. Setup renews the cancellation token and starts Build detached;
 * Build removes the old widget, waits for the prefab, creates and fills the new one and opens the
 * dialog last. The token and a lifetime watch decide whether a finished load may still touch the
 * dialog.
 */
#include "liveops/featureunlock/FeatureUnlockDialog.h"

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/FeatureUnlockConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Settled.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/utils/TransformExtensions.h"
#include "liveops/featureunlock/BaseFeatureUnlockWidget.h"
#include "ui/core/Button.h"

namespace game {

void FeatureUnlockDialog::Describe(engine::Schema<FeatureUnlockDialog>& s) {
    s.Field("widgetHolder", &FeatureUnlockDialog::widgetHolder);
    // The button is inherited, so its member pointer has the base class's type; the cast turns it
    // into a member pointer of this class, matching the schema.
    s.Field("closeButton", static_cast<engine::Ref<Button> FeatureUnlockDialog::*>(
                               &FeatureUnlockDialog::closeButton));
}

void FeatureUnlockDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &FeatureUnlockDialog::Construct);
}

void FeatureUnlockDialog::Construct(IConfigsService& configs, IAssets& assets,
                                    InstantiatorProvider& instantiatorProvider) {
    configs_ = &configs;
    assets_ = &assets;
    instantiatorProvider_ = &instantiatorProvider;
}

void FeatureUnlockDialog::Setup(FeatureTypeId typeId) {
    loading_.Recreate();
    Build(typeId, loading_.Token()).Forget();
}

void FeatureUnlockDialog::OnDestroy() {
    // Cancelled before the base teardown so that a pending load does not go on to build a widget.
    loading_.Cancel();
    Dialog::OnDestroy();
}

void FeatureUnlockDialog::DestroyCurrentWidget() {
    if (BaseFeatureUnlockWidget* widget = currentWidget_.Get()) {
        widget->gameObject()->Destroy();
    }
    // Cleared at once, so CurrentWidget reports none from here on.
    currentWidget_ = nullptr;
}

engine::Task<void> FeatureUnlockDialog::Build(FeatureTypeId typeId,
                                              engine::CancellationToken token) {
    // Done before the early returns, so a feature without a configuration does not leave the
    // previous one's widget behind. Those returns also leave the dialog unopened.
    DestroyCurrentWidget();
    if (configs_ == nullptr || assets_ == nullptr) {
        co_return;
    }
    const auto config = configs_->GetFeatureUnlockConfig(typeId);
    if (config == nullptr) {
        co_return;
    }
    const engine::LifetimeWatch alive = Watch();
    auto load = assets_->LoadPrefabWithComponentAsync<BaseFeatureUnlockWidget>(
        config->widgetPrefab, IAssets::kCommonCategory, token);
    // Settling turns a failed load into a status to test instead of an exception, so the code
    // below still runs and treats it as a missing prefab.
    const auto settled = co_await engine::Settle(load);
    // The dialog may be gone, or a newer Setup may have taken over, during the wait. Going on in
    // the second case would place two widgets under the holder.
    if (alive.Expired() || token.IsCancellationRequested()) {
        co_return;
    }
    const std::shared_ptr<const engine::Template> prefab =
        settled.IsCompleted() ? settled.Result() : nullptr;
    engine::GameObject* copy = prefab != nullptr
                                   ? instantiatorProvider_->Instantiator().InstantiatePrefab(
                                         *prefab, {.parent = widgetHolder.Get()})
                                   : nullptr;
    BaseFeatureUnlockWidget* widget =
        copy != nullptr ? copy->GetComponent<BaseFeatureUnlockWidget>() : nullptr;
    if (widget == nullptr) {
        engine::log::Error("Widget for feature unlock by id " + EnumText(typeId) + " is null");
    } else {
        Extensions::ResetLocal(*widget->transform());
        // The owner is set before Setup, so the widget can already reach its dialog there.
        widget->SetOwnerDialog(this);
        widget->Setup(config);
        currentWidget_ = widget;
    }
    Open();
}

}  // namespace game
