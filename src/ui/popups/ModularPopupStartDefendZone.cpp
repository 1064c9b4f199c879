/*
 * Links a popup's primary button to a defend zone and mirrors the zone's events onto the popup's
 * trigger object. Awake finds the button, OnEnable subscribes to it and to the zone, and OnDisable
 * drops all four subscriptions, so nothing is heard while the handler is disabled. Completion is
 * reported from the zone's own event.
 */
#include "ui/popups/ModularPopupStartDefendZone.h"

#include <utility>

#include "ui/core/Button.h"

namespace game {

void ModularPopupStartDefendZone::Describe(engine::Schema<ModularPopupStartDefendZone>& s) {
    s.Field("defendZone", &ModularPopupStartDefendZone::defendZone);
    s.Field("modularPopupTrigger", &ModularPopupStartDefendZone::modularPopupTrigger);
}

void ModularPopupStartDefendZone::Awake() {
    primaryButton_ = PrimaryButton("ModularPopupStartDefendZone");
}

void ModularPopupStartDefendZone::OnEnable() {
    if (Button* button = primaryButton_.Get()) {
        click_ = engine::ScopedSubscription(button->OnClick, [this] {
            if (IDefendZone* zone = defendZone.Get()) {
                zone->Activate();
            }
            // Outside the zone check on purpose of order: the popup closes on the click even when
            // no zone is set.
            HidePopup();
        });
    }
    IDefendZone* zone = defendZone.Get();
    if (zone == nullptr) {
        return;
    }
    activated_ =
        engine::ScopedSubscription(zone->OnActivated(), [this] { SetTriggerActive(false); });
    deactivated_ =
        engine::ScopedSubscription(zone->OnDeactivated(), [this] { SetTriggerActive(true); });
    completed_ = engine::ScopedSubscription(zone->OnCompleted(), [this] {
        SetTriggerActive(false);
        // exchange returns the old flag: the first completion reads false and raises, a second
        // reads true and stays silent. The flag is set before the raise, so a listener that calls
        // Complete returns at once.
        if (!std::exchange(zoneCompleted_, true)) {
            onComplete_.Raise();
        }
    });
}

void ModularPopupStartDefendZone::OnDisable() {
    click_.Reset();
    activated_.Reset();
    deactivated_.Reset();
    completed_.Reset();
}

void ModularPopupStartDefendZone::SetTriggerActive(bool active) {
    if (engine::GameObject* trigger = modularPopupTrigger.Get()) {
        trigger->SetActive(active);
    }
}

void ModularPopupStartDefendZone::Complete() {
    if (zoneCompleted_) {
        return;
    }
    if (IDefendZone* zone = defendZone.Get()) {
        // Raises nothing itself: onComplete_ follows only through the completed_ subscription.
        zone->AutoComplete();
    }
}

}  // namespace game
