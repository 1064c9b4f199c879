/*
 * Implements what the radio's contacts have in common: showing or hiding themselves, the
 * notification dot, the press and the opening animation. Setup asks the derived class whether the
 * contact can be shown, picks the look for the connection state and then refreshes the dot. A
 * press goes to the derived class when the connection rule allows it, and otherwise swaps the
 * radio for the no-connection dialog. Derived classes open their screens through the station
 * dialog, which is looked up on each use.
 */
#include "hub/radio/RadioStationContactWidget.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "persistence/dialogs/NoConnectionDialog.h"

namespace game {

void RadioStationContactWidget::Describe(engine::Schema<RadioStationContactWidget>& s) {
    s.Base<Button>();
    s.Field("rectTransform", &RadioStationContactWidget::rectTransform);
    s.Field("notification", &RadioStationContactWidget::notification);
    s.Field("checkInternetConnection", &RadioStationContactWidget::checkInternetConnection);
    s.Field("connectedButton", &RadioStationContactWidget::connectedButton);
    s.Field("notConnectedButton", &RadioStationContactWidget::notConnectedButton);
}

void RadioStationContactWidget::InjectFrom(engine::IInstantiator& instantiator) {
    // The button's own services are injected first, then this class's; derived contacts extend the
    // same chain.
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RadioStationContactWidget::Construct);
}

void RadioStationContactWidget::Construct(ITimeService& timeService, IUIManager& uiManager) {
    timeService_ = &timeService;
    uiManager_ = &uiManager;
}

RadioStationDialog* RadioStationContactWidget::Station() const {
    return uiManager_ != nullptr ? uiManager_->GetDialog<RadioStationDialog>() : nullptr;
}

bool RadioStationContactWidget::Connected() const {
    // A contact that does not check the connection counts as connected even with no time service.
    // One that does needs both the service and a live connection.
    return !checkInternetConnection || (timeService_ != nullptr && timeService_->HasConnection());
}

void RadioStationContactWidget::Setup() {
    // A hidden contact returns early, so neither its looks nor its dot are touched.
    if (!CanBeShown()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const bool connected = Connected();
    if (engine::GameObject* look = connectedButton.Get()) {
        look->SetActive(connected);
    }
    if (engine::GameObject* look = notConnectedButton.Get()) {
        look->SetActive(!connected);
    }
    RefreshNotification();
}

void RadioStationContactWidget::RefreshNotification() {
    // The station is told before this contact's dot is switched, so during that call the dot
    // object still has its previous state.
    if (RadioStationDialog* station = Station()) {
        station->RefreshNotification();
    }
    if (engine::GameObject* dot = notification.Get()) {
        // The dot needs a live connection even when checkInternetConnection is false. Offline, the
        // derived class's condition is not asked at all.
        dot->SetActive(timeService_ != nullptr && timeService_->HasConnection() &&
                       IsNotificationActive());
    }
}

void RadioStationContactWidget::ClickPerformed() {
    if (Connected()) {
        Button::ClickPerformed();
        OnClickSuccessful();
        return;
    }
    // The base press handling is skipped on this path. The radio is closed before the
    // no-connection dialog opens.
    if (uiManager_ != nullptr) {
        uiManager_->CloseDialog<RadioStationDialog>();
        uiManager_->OpenDialog<NoConnectionDialog>();
    }
}

void RadioStationContactWidget::PlayOpenAnimation(float delay, float duration,
                                                  const engine::AnimationCurve& curve) {
    engine::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) {
        engine::log::Error("[RadioStationContactWidget] " + Name() + " has no rectTransform");
        return;
    }
    // Ends tweens still running on this transform, so replaying the animation does not leave two
    // of them writing the same scale.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rect));
    // Set at once, not by the tween, so the contact is invisible during its delay. With delay 0.2
    // and duration 0.3 it stays at zero until 0.2 and reaches full size at 0.5.
    rect->SetLocalScale(engine::Vector3::zero);
    engine::DoScale(*rect, 1.0f, duration)
        .SetEase(curve)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetLink(Watch());
}

Dialog* RadioStationContactWidget::ForwardNamed(const std::string& typeName) {
    RadioStationDialog* station = Station();
    Dialog* target = uiManager_ != nullptr ? uiManager_->FindDialogNamed(typeName) : nullptr;
    // Both ends are checked before the hand-over, so a failed lookup leaves the radio as it was
    // and the caller gets null.
    if (station == nullptr || target == nullptr) {
        engine::log::Error("[RadioStationContactWidget] " + Name() + " cannot open " + typeName +
                           ": the scene has no such dialog");
        return nullptr;
    }
    station->ForwardTo(*target);
    return target;
}

}  // namespace game
