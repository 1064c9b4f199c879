/*
 * Switches a dialog tab between its chosen and unchosen look by swapping two state objects,
 * recolouring the header and changing the draw order.
 */
#include "shop/merchant/MerchantPageButton.h"

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace game {

void MerchantPageButton::Describe(engine::Schema<MerchantPageButton>& s) {
    s.Base<Button>();
    s.Field("activeState", &MerchantPageButton::activeState);
    s.Field("disabledState", &MerchantPageButton::disabledState);
    s.Field("header", &MerchantPageButton::header);
}

void MerchantPageButton::Enable(bool value) {
    if (engine::GameObject* active = activeState.Get()) {
        active->SetActive(value);
    }
    if (engine::GameObject* disabled = disabledState.Get()) {
        disabled->SetActive(!value);
    }
    if (engine::Text* text = header.Get()) {
        text->SetColor(value ? engine::Color(1.0F, 1.0F, 1.0F, 1.0F)
                             : engine::Color(0.5F, 0.5F, 0.5F, 1.0F));
    }
    // A later sibling is drawn over an earlier one, so the chosen tab takes index 1 and the other
    // index 0.
    transform()->SetSiblingIndex(value ? 1 : 0);
}

}  // namespace game
