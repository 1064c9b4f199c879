#include "ui/hud/ExpandableFeatureWidget.h"

#include "foundation/contracts/objectives/ITutorialEvents.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/input/IInputService.h"

namespace game {

void ExpandableFeatureWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpandableFeatureWidget::Construct);
}

void ExpandableFeatureWidget::Construct(ITutorialEvents& tutorialEvents, IInputService& input) {
    tutorialEvents_ = &tutorialEvents;
    input_ = &input;
}

void ExpandableFeatureWidget::OnAwake() {
    if (tutorialEvents_ != nullptr) {
        tutorialCompleted_ = engine::ScopedSubscription(
            tutorialEvents_->OnTutorialCompleted(), [this] { UpdateExpandableElementsViews(); });
    }
}

void ExpandableFeatureWidget::Start() {
    ExpandableWidget::Start();
    OpenWidget();
}

void ExpandableFeatureWidget::OnEnable() {
    ExpandableWidget::OnEnable();
    if (input_ != nullptr) {
        inputDirectionChanged_ = engine::ScopedSubscription(
            input_->OnInputDirectionChanged(),
            [this](const engine::Vector2& direction) { OnInputDirectionChanged(direction); });
    }
    if (IUIManager* manager = GetUIManager()) {
        dialogClosed_ = engine::ScopedSubscription(
            manager->OnDialogClosed(), [this](Dialog& dialog) { OnDialogClosed(dialog); });
    }
}

void ExpandableFeatureWidget::OnDisable() {
    inputDirectionChanged_.Reset();
    dialogClosed_.Reset();
    ExpandableWidget::OnDisable();
}

void ExpandableFeatureWidget::OnInputDirectionChanged(const engine::Vector2& direction) {
    if (direction.SqrMagnitude() > 0.0f) {
        CloseWidget();
    }
}

void ExpandableFeatureWidget::OnDialogClosed(Dialog& dialog) {
    (void)dialog;
    CloseWidget();
    UpdateExpandableElementsViews();
}

}  // namespace game
