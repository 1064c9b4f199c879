#pragma once

#include <vector>

#include "config/balance/QualityGrade.h"
#include "config/records/SpriteAddress.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"

namespace game {

// A pooled reward tile of one resource: its icon and amount.
class ResourcePackReward final : public engine::Component {
public:
    engine::Ref<engine::Text> amountText;

    static void Describe(engine::Schema<ResourcePackReward>& s);

    void Setup(const SpriteAddress& icon, int amount);
    int Amount() const { return amount_; }
    const SpriteAddress& ShownIcon() const { return icon_; }

private:
    SpriteAddress icon_;
    int amount_ = 0;
};

// A pooled reward tile of some piece of equipment of any kind, shown in turn at each of the
// given qualities.
class AnyEquipmentPackReward final : public engine::Component {
public:
    engine::Ref<engine::Text> amountText;

    static void Describe(engine::Schema<AnyEquipmentPackReward>& s);

    void Setup(int amount, std::vector<ItemQuality> qualities);
    int Amount() const { return amount_; }
    const std::vector<ItemQuality>& Qualities() const { return qualities_; }

private:
    int amount_ = 0;
    std::vector<ItemQuality> qualities_;
};

}  // namespace game
