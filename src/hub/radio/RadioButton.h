#pragma once

#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "ui/core/AppearingButton.h"

namespace game {

// The HUD's radio button as the claim of the camp flies it in; what it shows comes with the
// radio station.
class RadioButton final : public AppearingButton {
public:
    static void Describe(engine::Schema<RadioButton>& s) {
        s.Base<Button>();
        s.Field("flyObject", static_cast<engine::Ref<engine::GameObject> RadioButton::*>(
                                 &RadioButton::flyObject));
    }

    void UpdateView() override {}
};

}  // namespace game
