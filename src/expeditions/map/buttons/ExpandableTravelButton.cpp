/*
 * Drives the side panel of destinations and mirrors its state on the button. Clicks toggle the
 * panel, and the panel's own open and close events then scale the icon and turn the arrow, so the
 * look follows the panel whoever toggles it. The appear animation uses the same toggle before and
 * after the flight.
 */
#include "expeditions/map/buttons/ExpandableTravelButton.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {

void ExpandableTravelButton::Describe(engine::Schema<ExpandableTravelButton>& s) {
    s.Base<Button>();
    s.Implements<ITravelButtonFlight>();
    // flyObject is inherited, so a pointer to it has the base class's type; the cast makes it a
    // member of this class for the schema.
    s.Field("flyObject", static_cast<engine::Ref<engine::GameObject> ExpandableTravelButton::*>(
                             &ExpandableTravelButton::flyObject));
    s.Field("expandableWidget", &ExpandableTravelButton::expandableWidget);
    s.Field("icon", &ExpandableTravelButton::icon);
    s.Field("arrowIcon", &ExpandableTravelButton::arrowIcon);
    s.Field("flyingIconOrigin", &ExpandableTravelButton::flyingIconOrigin);
}

void ExpandableTravelButton::OnEnable() {
    AppearingButton::OnEnable();
    if (ExpandableWidget* panel = expandableWidget.Get()) {
        panelOpened_ = engine::ScopedSubscription(panel->OnOpen, [this] { ShowPanelState(true); });
        panelClosed_ =
            engine::ScopedSubscription(panel->OnClose, [this] { ShowPanelState(false); });
    }
}

void ExpandableTravelButton::OnDisable() {
    panelOpened_.Reset();
    panelClosed_.Reset();
    AppearingButton::OnDisable();
}

void ExpandableTravelButton::ToggleWidget() {
    if (ExpandableWidget* panel = expandableWidget.Get()) {
        panel->ToggleWidget();
    }
}

void ExpandableTravelButton::ShowPanelState(bool open) {
    if (engine::RectTransform* shown = icon.Get()) {
        // Ends the icon's running tween first, so a quick open and close does not leave two tweens
        // pulling its scale to different values.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(shown), true);
        engine::DoScale(*shown, open ? kOpenIconScale : 1.0F,
                        open ? kOpenIconSeconds : kCloseIconSeconds);
    }
    if (engine::RectTransform* arrow = arrowIcon.Get()) {
        // A scale of -1 on x mirrors the arrow, so one picture serves both directions.
        arrow->SetLocalScale({open ? -1.0F : 1.0F, 1.0F, 1.0F});
    }
}

void ExpandableTravelButton::PlayAppearAnimation(std::function<void()> onDone) {
    iconFlightStarted_.Raise();
    ExpandableWidget* panel = expandableWidget.Get();
    if (panel != nullptr) {
        panel->gameObject()->SetActive(true);
        // This call and the one after the flight both toggle, so the panel must be closed at the
        // start for the show to open it and then close it.
        panel->ToggleWidget();
    }
    const engine::RectTransform* origin = flyingIconOrigin.Get();
    if (origin == nullptr) {
        engine::log::Error("[ExpandableTravelButton] " + Name() +
                           " has no flyingIconOrigin; it appears in place");
        // Flying from the button's own rectangle keeps the rest of the sequence intact: the
        // closing toggle and onDone still hang on the flight's end.
        origin = GetRectTransform();
    }
    Fly(*origin, [this, done = std::move(onDone)] {
        ToggleWidget();
        if (done) {
            done();
        }
    });
}

}  // namespace game
