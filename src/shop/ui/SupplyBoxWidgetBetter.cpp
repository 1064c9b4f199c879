/*
 * Adds one line to the supply box's view, the openings left until the powerful better crate, and
 * leaves the rest to the base refresh.
 */
#include "shop/ui/SupplyBoxWidgetBetter.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

void SupplyBoxWidgetBetter::Describe(engine::Schema<SupplyBoxWidgetBetter>& s) {
    s.Base<SupplyBoxWidget>();
    s.Field("openTimesText", &SupplyBoxWidgetBetter::openTimesText);
}

void SupplyBoxWidgetBetter::UpdateView() {
    // A layout without the text, or a box not yet constructed, goes straight to the base refresh.
    if (engine::Text* text = openTimesText.Get(); text != nullptr && IsConstructed()) {
        const auto shop = ShopManager().GetShopData();
        if (shop != nullptr) {
            text->SetText(Localization().GetLocalizedString(
                "CRATE_SUPPLY_INFO", {std::to_string(shop->opensLeftUntilPowerfulBetterCrate)}));
        }
    }
    SupplyBoxWidget::UpdateView();
}

}  // namespace game
