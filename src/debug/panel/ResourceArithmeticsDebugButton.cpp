/*
 * Turns clicks into ButtonClick calls while the button is enabled, and exposes its amount to the
 * schema.
 */
#include "debug/panel/ResourceArithmeticsDebugButton.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/schema/Schema.h"

namespace game::debugpanel {

void ResourceArithmeticsDebugButton::Describe(engine::Schema<ResourceArithmeticsDebugButton>& s) {
    s.Base<Button>();
    s.Field("amount", &ResourceArithmeticsDebugButton::amount);
}

void ResourceArithmeticsDebugButton::OnEnable() {
    Button::OnEnable();
    clicked_ = engine::ScopedSubscription(OnClick, [this] { ButtonClick(); });
}

void ResourceArithmeticsDebugButton::OnDisable() {
    // Drops the handler, so enabling again does not subscribe it twice.
    clicked_ = {};
    Button::OnDisable();
}

}  // namespace game::debugpanel

#endif
