#pragma once

#include "assets/pools/IPoolable.h"
#include "config/records/SpriteAddress.h"
#include "engine/math/Color32.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class AnimatedValueText;

// A pooled button that shows one resource: its sprite, a counting amount, a background and a
// mark for unique items.
class ResourceInfoWidget : public Button, public IPoolable {
public:
    engine::Ref<AnimatedValueText> valueText;  // set in the template
    engine::Ref<engine::Image> background;
    engine::Ref<engine::GameObject> uniqueItemIndicator;
    engine::Ref<engine::Image> resourceImage;

    static void Describe(engine::Schema<ResourceInfoWidget>& s);

    engine::Image* ResourceImage() const { return resourceImage.Get(); }
    // Counts to the amount in the colour (transparent black keeps the text's own) and hides
    // the unique mark.
    virtual ResourceInfoWidget& Setup(const SpriteAddress& sprite, int amount,
                                      engine::Color32 amountColor);
    void AsUniqueItem(bool state);
};

// Shows the sprite of the address on the image; an empty address clears it.
void ShowSprite(engine::Image* image, const SpriteAddress& sprite);

}  // namespace game
