#pragma once

#include <optional>

#include "config/records/BattlepassConfig.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BattlepassPurchaseWidgetConfig;
struct BattlepassPreviewCell;

// A cell of a tier's purchase sheet: one resource, or one crate kind, with its merged total.
class BattlepassRewardPreviewWidget final : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> totalAmountText;
    engine::Ref<engine::Image> glow;
    engine::Ref<engine::Image> rays;
    engine::Ref<engine::GameObject> outline;
    engine::Ref<engine::GameObject> rGradeMark;
    engine::Ref<engine::GameObject> effect;

    static void Describe(engine::Schema<BattlepassRewardPreviewWidget>& s);

    // Sized, backed and tinted for the sheet's tier; `icon` is what the cell shows.
    void Setup(const BattlepassPreviewCell& cell, const SpriteAddress& shownIcon,
               const BattlepassPurchaseWidgetConfig& config, BattlepassType type);
    // Back to the pool's state: the amount text where the template put it, no total.
    void Cleanup();
    int TotalAmount() const { return totalAmount_; }
    const std::string& ResourceKey() const { return resourceKey_; }
    bool IsCrate() const { return crate_; }

private:
    void KeepTextPosition();

    std::optional<engine::Vector2> defaultTextPosition_;
    int totalAmount_ = 0;
    std::string resourceKey_;
    bool crate_ = false;
};

}  // namespace game
