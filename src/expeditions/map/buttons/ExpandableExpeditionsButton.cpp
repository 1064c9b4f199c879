/*
 * Forwards the wrapped map button's notices to the travel panel and toggles that panel when the
 * map button raises OnClick. The subscription lasts from enable to disable.
 */
#include "expeditions/map/buttons/ExpandableExpeditionsButton.h"

#include "expeditions/map/buttons/ExpeditionMapButton.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {

void ExpandableExpeditionsButton::Describe(engine::Schema<ExpandableExpeditionsButton>& s) {
    s.Base<ExpandableElementButton>();
    s.Field("expeditionMapButton", &ExpandableExpeditionsButton::expeditionMapButton);
}

bool ExpandableExpeditionsButton::IsNotificationActive() const {
    const ExpeditionMapButton* mapButton = expeditionMapButton.Get();
    // An entry without a map button reports no notice; otherwise either kind of notice is enough.
    return mapButton != nullptr &&
           (mapButton->IsRegularNotificationActive() || mapButton->IsBossNotificationActive());
}

// The map button handles its own clicks without raising OnClick, so this toggle stays quiet
// until something raises it.
void ExpandableExpeditionsButton::OnEnable() {
    ExpandableElementButton::OnEnable();
    SetOrder(kOrder);
    if (ExpeditionMapButton* mapButton = expeditionMapButton.Get()) {
        mapButtonClick_ = engine::ScopedSubscription(mapButton->OnClick, [this] {
            // The panel is looked up at the click, not at subscription, so an entry that has no
            // panel at that moment does nothing.
            if (ExpandableWidget* panel = GetExpandableWidget()) {
                panel->ToggleWidget();
            }
        });
    }
}

void ExpandableExpeditionsButton::OnDisable() {
    mapButtonClick_.Reset();
    ExpandableElementButton::OnDisable();
}

}  // namespace game
