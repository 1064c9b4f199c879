/*
 * Shows one resource of a price as the amount held against the amount needed, switching its own
 * object on or off by whether anything is needed.
 */
#include "items/enhancer/TrinketsCostWidget.h"

#include <string>

#include "config/records/ResourceConfigs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "items/enhancer/EnhancerViews.h"
#include "persistence/records/Resource.h"

namespace game {

void TrinketsCostWidget::Describe(engine::Schema<TrinketsCostWidget>& s) {
    s.Field("icon", &TrinketsCostWidget::icon);
    s.Field("background", &TrinketsCostWidget::background);
    s.Field("costText", &TrinketsCostWidget::costText);
}

void TrinketsCostWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrinketsCostWidget::Construct);
}

void TrinketsCostWidget::Construct(IInventory& inventory) {
    inventory_ = &inventory;
}

void TrinketsCostWidget::Setup(const ResourceBaseConfig& config, int amount) {
    if (amount == 0) {
        gameObject()->SetActive(false);
        return;
    }
    // The cell is reused, so it may still be off from an earlier Setup with amount 0.
    gameObject()->SetActive(true);
    SetSprite(icon.Get(), config.sprite);
    SetSprite(background.Get(), config.OverrideBackground());
    // A resource without a record counts as 0 held, as does a cell that has not been given its
    // inventory.
    const Resource* held = inventory_ != nullptr ? inventory_->GetResource(config.key) : nullptr;
    const int amountHeld = held != nullptr ? held->Amount() : 0;
    // Holding exactly the price is enough: 5 of 5 is green, 4 of 5 is red. Only the held amount
    // takes the colour.
    const char* color = amountHeld >= amount ? "green" : "red";
    if (engine::Text* text = costText.Get()) {
        text->SetText("<color=" + std::string(color) + ">" + std::to_string(amountHeld) +
                      "</color> / " + std::to_string(amount));
    }
}

}  // namespace game
