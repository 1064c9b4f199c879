/*
 * Opens its panel in Start and lets the base class's folding run only between OnEnable and
 * OnDisable; a completed tutorial refreshes the elements' views.
 */
#include "ui/hud/ExpandableFeatureWidget.h"

#include "foundation/contracts/objectives/ITutorialEvents.h"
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
        // Held from awake until destruction, so the refresh also arrives while the panel is
        // disabled.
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
    StartFolding(input_);
}

void ExpandableFeatureWidget::OnDisable() {
    // Undoes OnEnable in reverse, so folding ends before the base is disabled.
    StopFolding();
    ExpandableWidget::OnDisable();
}

}  // namespace game
