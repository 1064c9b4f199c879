/*
 * Exposes the button's panel state to the schema and leaves the side panel before the base class
 * tears the button down.
 */
#include "persistence/dialogs/ExpandableInternetButton.h"

namespace game {

void ExpandableInternetButton::Describe(engine::Schema<ExpandableInternetButton>& s) {
    s.Base<InternetButton>();
    s.Field("isActive", &ExpandableInternetButton::isActive);
    s.Field("order", &ExpandableInternetButton::order);
}

void ExpandableInternetButton::OnDestroy() {
    panelLink_.Leave(*this);
    InternetButton::OnDestroy();
}

}  // namespace game
