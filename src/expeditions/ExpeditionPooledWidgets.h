#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/records/SpriteAddress.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class IItemConfig;

// One entry of the result's collected lists: icon, quality background and "x{amount}", green
// while the loot bonus is counted in. Hidden (scale 0) until its open animation.
class SingleCollectedItemWidget final : public engine::Component {
public:
    static constexpr float kOpenDuration = 0.22F;
    static constexpr float kTextPopDuration = 0.5F;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> lootImage;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> backgroundImage;
    SpriteAddress defaultBackground;

    static void Describe(engine::Schema<SingleCollectedItemWidget>& s);

    // An empty background address takes the default one.
    void Setup(std::shared_ptr<const IItemConfig> config, int amount, bool multiplied,
               const SpriteAddress& backgroundSprite);
    engine::Tween PlayOpenAnimation();
    engine::Tween PlayTextPopAnimation();

    const std::string& ID() const { return id_; }
    const std::shared_ptr<const IItemConfig>& ItemConfig() const { return config_; }
    int Amount() const { return amount_; }
    engine::RectTransform* RectTransform() const;
    // The sprites shown, by address (nothing is drawn headless).
    const SpriteAddress& ShownIcon() const { return icon_; }
    const SpriteAddress& ShownBackground() const { return background_; }

private:
    std::string id_;
    std::shared_ptr<const IItemConfig> config_;
    int amount_ = 0;
    SpriteAddress icon_;
    SpriteAddress background_;
    // The colour the template gives the amount; a pooled widget that showed a bonus gets it back.
    std::optional<engine::Color> authoredAmountColor_;
};

}  // namespace game
