/*
 * Shows a tutorial first and loads the tap widget once its button is clicked. Setup picks the
 * config, removes the previous widget and opens the dialog; the click leads through
 * TutorialClicked to LoadWidget, which places a copy of the template under widgetHolder and sets
 * it up. currentConfig_ and currentWidget_ carry the state between these steps. The load is
 * asynchronous, so the dialog may be gone when it resumes.
 */
#include "audiofx/tweening/TapAnimationDialog.h"

#include <string>

#include "assets/IAssets.h"
#include "audiofx/tweening/BaseTapAnimationWidget.h"
#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/EnumInfo.h"
#include "ui/core/Button.h"

namespace game {

void TapAnimationDialog::Describe(engine::Schema<TapAnimationDialog>& s) {
    s.Field("widgetHolder", &TapAnimationDialog::widgetHolder);
    s.Field("tutorialHolder", &TapAnimationDialog::tutorialHolder);
    s.Field("tutorialText", &TapAnimationDialog::tutorialText);
    s.Field("tutorialButton", &TapAnimationDialog::tutorialButton);
}

void TapAnimationDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TapAnimationDialog::Construct);
}

void TapAnimationDialog::Construct(ILocalizationService& localization, IConfigsService& configs,
                                   IAssets& assets) {
    localization_ = &localization;
    configs_ = &configs;
    assets_ = &assets;
}

bool TapAnimationDialog::Setup(TapAnimationWidgetType id) {
    // Cleared first, so after a failed search no config from an earlier call remains and
    // LoadWidget would return at once.
    currentConfig_ = nullptr;
    if (configs_ != nullptr) {
        for (const auto& config : configs_->GetAllTapAnimationConfigs()) {
            if (config != nullptr && config->id == id) {
                // The first match wins. The bare pointer relies on the config service keeping the
                // entry alive, also while the template loads.
                currentConfig_ = config.get();
                break;
            }
        }
    }
    // Leaves before anything visible changes: an earlier widget stays and the dialog is not
    // opened.
    if (currentConfig_ == nullptr) {
        engine::log::Error("[TapAnimationDialog] no tap animation configuration for " +
                           EnumText(id));
        return false;
    }
    if (BaseTapAnimationWidget* shown = currentWidget_.Get()) {
        shown->gameObject()->Destroy();
        currentWidget_ = nullptr;
    }
    if (engine::Text* text = tutorialText.Get(); text != nullptr && localization_ != nullptr) {
        text->SetText(localization_->GetLocalizedString(currentConfig_->tutorialText));
    }
    // TutorialClicked hides panel and button, so a reused dialog needs both switched on again.
    if (engine::GameObject* panel = tutorialHolder.Get()) {
        panel->SetActive(true);
    }
    if (Button* button = tutorialButton.Get()) {
        button->gameObject()->SetActive(true);
    }
    Open();
    return true;
}

void TapAnimationDialog::OnEnable() {
    Dialog::OnEnable();
    if (Button* button = tutorialButton.Get()) {
        // Lives from enable to disable, because the callback holds a bare this.
        tutorialClicked_ =
            engine::ScopedSubscription(button->OnClick, [this] { TutorialClicked(); });
    }
}

void TapAnimationDialog::OnDisable() {
    tutorialClicked_.Reset();
    Dialog::OnDisable();
}

void TapAnimationDialog::TutorialClicked() {
    if (engine::GameObject* panel = tutorialHolder.Get()) {
        panel->SetActive(false);
    }
    // With the button hidden, a second click cannot start another load while the first is under
    // way.
    if (Button* button = tutorialButton.Get()) {
        button->gameObject()->SetActive(false);
    }
    // Nobody awaits the result, so LoadWidget has to log its own failures.
    LoadWidget().Forget();
}

engine::Task<void> TapAnimationDialog::LoadWidget() {
    // Kept in a local, so a Setup call during the load cannot mix two configs in this run.
    const TapAnimationConfig* config = currentConfig_;
    if (config == nullptr || assets_ == nullptr) {
        co_return;
    }
    // Taken before the suspension: afterwards this may be destroyed, so members are reached
    // through self once the handle has been checked.
    engine::Ref<TapAnimationDialog> alive = this;
    const auto prefab = co_await assets_->LoadAsync<const engine::Template>(
        config->viewTemplate, IAssets::kCommonCategory);
    TapAnimationDialog* self = alive.Get();
    if (self == nullptr) {
        co_return;
    }
    // A template that failed to load gives a null copy, so one error branch below covers that, a
    // failed copy and a missing widget component.
    engine::GameObject* copy =
        prefab != nullptr
            ? self->assets_->Instantiate(*prefab, engine::Vector3::zero, self->widgetHolder.Get())
            : nullptr;
    auto* widget = copy != nullptr ? copy->GetComponent<BaseTapAnimationWidget>() : nullptr;
    if (widget == nullptr) {
        engine::log::Error("Widget for tap animation by id " + EnumText(config->id) + " is null");
        // A copy without the component would otherwise stay under the holder with nothing
        // referring to it.
        if (copy != nullptr) {
            copy->Destroy();
        }
        co_return;
    }
    if (auto* rect = widget->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(widget->spawnOffset);
    }
    widget->transform()->SetLocalScale(engine::Vector3::one);
    // The owner is set before Setup, so the widget knows which dialog to close from the moment it
    // starts.
    widget->SetOwnerDialog(self);
    widget->Setup();
    // Remembered so that the next Setup can destroy it.
    self->currentWidget_ = widget;
}

}  // namespace game
