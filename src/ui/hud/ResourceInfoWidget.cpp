/*
 * Fills a resource button's text, image and unique mark from plain values, skipping a value text
 * or image that is not set. ShowSprite stands apart from the class, so other views can use the
 * same rule for empty addresses.
 */
#include "ui/hud/ResourceInfoWidget.h"

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/core/ViewRefs.h"
#include "ui/hud/AnimatedValueText.h"

namespace game {

void ResourceInfoWidget::Describe(engine::Schema<ResourceInfoWidget>& s) {
    s.Base<Button>();
    s.Field("valueText", &ResourceInfoWidget::valueText);
    s.Field("background", &ResourceInfoWidget::background);
    s.Field("uniqueItemIndicator", &ResourceInfoWidget::uniqueItemIndicator);
    s.Field("resourceImage", &ResourceInfoWidget::resourceImage);
}

// Hides the unique mark on each call, so a reused widget does not keep the mark of its previous
// resource. AsUniqueItem(true) therefore has to come after Setup; the returned reference lets it
// be chained.
ResourceInfoWidget& ResourceInfoWidget::Setup(const SpriteAddress& sprite, int amount,
                                              engine::Color32 amountColor) {
    if (AnimatedValueText* text = valueText.Get()) {
        text->SetValue(amount, static_cast<engine::Color>(amountColor));
    }
    ShowSprite(resourceImage.Get(), sprite);
    SetShown(uniqueItemIndicator, false);
    return *this;
}

void ResourceInfoWidget::AsUniqueItem(bool state) {
    SetShown(uniqueItemIndicator, state);
}

void ShowSprite(engine::Image* image, const SpriteAddress& sprite) {
    if (image == nullptr) {
        return;
    }
    image->SetSprite(sprite.empty() ? nullptr
                                    : std::make_shared<const engine::Sprite>(
                                          engine::Sprite{sprite, {}, 100.0f}));
}

}  // namespace game
