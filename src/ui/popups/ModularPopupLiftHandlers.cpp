/*
 * One handler sends the lift off on the primary click, and the other keeps the popup's icon and
 * button text in step with the lift's movement events. Both subscribe in OnEnable and let go in
 * OnDisable, so neither reacts while disabled.
 */
#include "ui/popups/ModularPopupLiftHandlers.h"

#include "ui/core/Button.h"
#include "ui/popups/ModularPopupBridge.h"

namespace game {

void ModularPopupMoveLift::Describe(engine::Schema<ModularPopupMoveLift>& s) {
    s.Field("lift", &ModularPopupMoveLift::lift);
}

void ModularPopupMoveLift::Awake() {
    primaryButton_ = PrimaryButton("ModularPopupMoveLift");
}

void ModularPopupMoveLift::OnEnable() {
    if (Button* button = primaryButton_.Get()) {
        click_ = engine::ScopedSubscription(button->OnClick, [this] {
            // The lift is looked up at the click, not at subscription, so an unset or destroyed
            // lift makes the click do nothing.
            if (ILift* ridden = lift.Get()) {
                ridden->MoveWithPlayerInside();
            }
        });
    }
}

void ModularPopupMoveLift::OnDisable() {
    click_.Reset();
}

void ModularPopupSetLiftVisuals::Describe(engine::Schema<ModularPopupSetLiftVisuals>& s) {
    s.Field("lift", &ModularPopupSetLiftVisuals::lift);
    s.Field("goUpSprite", &ModularPopupSetLiftVisuals::goUpSprite);
    s.Field("goDownSprite", &ModularPopupSetLiftVisuals::goDownSprite);
}

void ModularPopupSetLiftVisuals::Awake() {
    // Before any movement the popup offers the ride up; the first movement event replaces this
    // with a value read from the lift.
    Refresh(true);
}

void ModularPopupSetLiftVisuals::OnEnable() {
    ILift* ridden = lift.Get();
    if (ridden == nullptr) {
        return;
    }
    movementStarted_ = engine::ScopedSubscription(ridden->OnMovementStarted(), [this] {
        if (const ILift* moving = lift.Get()) {
            // When IsOnFirstFloor() is true at this event, Refresh(true) sets goUpSprite and
            // "GO_UP"; when false, goDownSprite and "GO_DOWN".
            Refresh(moving->IsOnFirstFloor());
        }
    });
    movementCompleted_ =
        engine::ScopedSubscription(ridden->OnMovementCompleted(), [this] { ShowPopup(); });
}

void ModularPopupSetLiftVisuals::OnDisable() {
    movementStarted_.Reset();
    movementCompleted_.Reset();
}

// Icon and text are set from the same flag, so they cannot disagree. Without a bridge nothing is
// written.
void ModularPopupSetLiftVisuals::Refresh(bool goesUp) {
    if (ModularPopupBridge* bridge = Bridge()) {
        bridge->SetPrimaryIcon(goesUp ? goUpSprite.Shared() : goDownSprite.Shared());
        bridge->SetPrimaryButtonText(Localized(goesUp ? GO_UP : GO_DOWN));
    }
}

}  // namespace game
