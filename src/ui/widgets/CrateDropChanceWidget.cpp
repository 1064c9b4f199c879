/*
 * Fills one row with a drop's sprite and its chance as a percentage; each Setup writes both again,
 * which lets a pooled row be reused.
 */
#include "ui/widgets/CrateDropChanceWidget.h"

#include <sstream>

#include "config/records/ResourceConfigs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void CrateDropChanceWidget::Describe(engine::Schema<CrateDropChanceWidget>& s) {
    s.Field("chanceText", &CrateDropChanceWidget::chanceText);
    s.Field("icon", &CrateDropChanceWidget::icon);
}

void CrateDropChanceWidget::Setup(const DropChance& dropChance) {
    ShowSprite(icon.Get(), dropChance.config != nullptr ? dropChance.config->sprite : "");
    if (engine::Text* text = chanceText.Get()) {
        std::ostringstream chance;
        // A stream prints 12.5 as "12.5" and 5 as "5", where std::to_string would pad a
        // floating-point 12.5 to "12.500000".
        chance << dropChance.chance << '%';
        text->SetText(chance.str());
    }
}

}  // namespace game
