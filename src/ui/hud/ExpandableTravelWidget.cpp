/*
 * Swaps the plain expeditions button for this panel by unlock state, and lights an icon while the
 * panel is collapsed and a child element asks for attention. The elements that can ask are
 * gathered once in OnAwake; Start opens the panel and settles the first state. Between OnEnable
 * and OnDisable, a changed objective and the base panel's OnOpen and OnClose each recompute the
 * icon from scratch.
 */
#include "ui/hud/ExpandableTravelWidget.h"

#include "config/records/FeatureUnlockConfig.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/IDisplayedObjectiveEvents.h"
#include "ui/input/IInputService.h"

namespace game {

void ExpandableTravelWidget::Describe(engine::Schema<ExpandableTravelWidget>& s) {
    s.Base<ExpandableWidget>();
    s.Field("expeditionsButton", &ExpandableTravelWidget::expeditionsButton);
    s.Field("notificationIcon", &ExpandableTravelWidget::notificationIcon);
}

void ExpandableTravelWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ExpandableWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpandableTravelWidget::Construct);
}

void ExpandableTravelWidget::Construct(IFeatureUnlocks& featureUnlocks,
                                       IDisplayedObjectiveEvents& objectives,
                                       IInputService& input) {
    featureUnlocks_ = &featureUnlocks;
    objectives_ = &objectives;
    input_ = &input;
}

void ExpandableTravelWidget::OnAwake() {
    expandableNotifications_ = gameObject()->GetComponentsInChildren<IExpandableNotification>(true);
}

void ExpandableTravelWidget::Start() {
    ExpandableWidget::Start();
    OpenWidget();
    UpdateView();
    // UpdateView switches the object on or off by its count of active elements, so CheckState has
    // to follow it for the unlock state to decide last.
    CheckState();
    CheckNotification();
}

void ExpandableTravelWidget::OnEnable() {
    ExpandableWidget::OnEnable();
    StartFolding(input_);
    // Null until Construct has run; the panel's own open and close events are still heard then.
    if (objectives_ != nullptr) {
        displayObjectiveChanged_ = engine::ScopedSubscription(
            objectives_->OnDisplayObjectiveChanged(), [this] { CheckNotification(); });
    }
    opened_ = engine::ScopedSubscription(OnOpen, [this] { CheckNotification(); });
    closed_ = engine::ScopedSubscription(OnClose, [this] { CheckNotification(); });
    CheckNotification();
}

void ExpandableTravelWidget::OnDisable() {
    StopFolding();
    displayObjectiveChanged_.Reset();
    opened_.Reset();
    closed_.Reset();
    ExpandableWidget::OnDisable();
}

void ExpandableTravelWidget::CheckState() {
    // Without the unlock service the nests count as locked: the button shows and the panel hides.
    const bool nestsUnlocked =
        featureUnlocks_ != nullptr && featureUnlocks_->IsUnlocked(FeatureTypeId::ZombieNests);
    if (engine::GameObject* button = expeditionsButton.Get()) {
        button->SetActive(!nestsUnlocked);
    }
    gameObject()->SetActive(nestsUnlocked);
}

void ExpandableTravelWidget::CheckNotification() {
    engine::GameObject* icon = notificationIcon.Get();
    if (icon == nullptr) {
        return;
    }
    bool asking = false;
    // The icon stands in for elements that are folded away, so an open panel turns it off without
    // asking them.
    if (!IsExpanded()) {
        for (const IExpandableNotification* element : expandableNotifications_) {
            if (element->IsNotificationActive()) {
                asking = true;
                break;
            }
        }
    }
    icon->SetActive(asking);
}

}  // namespace game
