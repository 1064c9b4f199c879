#pragma once

#include <cstddef>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "config/records/SpriteAddress.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"

namespace game {

class IConfigsService;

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
// given qualities, every step with the icon of a piece picked at random.
class AnyEquipmentPackReward final : public engine::Component {
public:
    engine::Ref<engine::Text> amountText;
    float cycleSeconds = 1.0F;  // unscaled seconds per quality

    static void Describe(engine::Schema<AnyEquipmentPackReward>& s);

    void Setup(int amount, std::vector<ItemQuality> qualities, const IConfigsService& configs);
    int Amount() const { return amount_; }
    const std::vector<ItemQuality>& Qualities() const { return qualities_; }
    ItemQuality ShownQuality() const;
    const SpriteAddress& ShownFrame() const { return frame_; }
    const SpriteAddress& ShownIcon() const { return icon_; }

protected:
    void Update() override;

private:
    void ShowStep();

    int amount_ = 0;
    std::vector<ItemQuality> qualities_;
    std::vector<SpriteAddress> frames_;  // one per quality
    std::vector<SpriteAddress> icons_;
    std::size_t step_ = 0;
    float elapsed_ = 0.0F;
    SpriteAddress frame_;
    SpriteAddress icon_;
};

}  // namespace game
