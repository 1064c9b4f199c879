#pragma once

#include "config/records/BattlepassConfig.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class BattlepassPurchaseWidgetConfig;
struct BattlepassPreviewCell;

// A cell of a tier's purchase sheet: one resource, or one crate kind, with its merged total.
class BattlepassRewardPreviewWidget final : public engine::Component {
public:
    engine::Ref<engine::Text> totalAmountText;
    engine::Ref<engine::GameObject> glow;
    engine::Ref<engine::GameObject> rays;
    engine::Ref<engine::GameObject> outline;
    engine::Ref<engine::GameObject> rGradeMark;
    engine::Ref<engine::GameObject> effect;

    static void Describe(engine::Schema<BattlepassRewardPreviewWidget>& s);

    void Setup(const BattlepassPreviewCell& cell, const BattlepassPurchaseWidgetConfig& config);
    int TotalAmount() const { return totalAmount_; }
    const std::string& ResourceKey() const { return resourceKey_; }
    bool IsCrate() const { return crate_; }

private:
    int totalAmount_ = 0;
    std::string resourceKey_;
    bool crate_ = false;
};

}  // namespace game
