#pragma once

#include "assets/pools/IPoolable.h"
#include "config/balance/QualityGrade.h"
#include "config/records/SpriteAddress.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class EquipmentRewardTooltip;
class IConfigsService;
struct RandomEquipmentPack;

// A pooled reward cell of random equipment: of one type (its icon) or of one quality.
class EquipmentPackReward final : public engine::Component,
                                  public engine::IInjectable,
                                  public IPoolable {
public:
    engine::Ref<engine::Image> iconImage;  // set in the template
    engine::Ref<engine::Text> amountText;
    engine::Ref<EquipmentRewardTooltip> tooltip;  // optional

    static void Describe(engine::Schema<EquipmentPackReward>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService);

    void Setup(const RandomEquipmentPack& pack);
    void Setup(ItemQuality quality, int amount);

    const SpriteAddress& ShownIcon() const { return icon_; }

private:
    void ShowAmount(int amount);

    IConfigsService* configsService_ = nullptr;
    SpriteAddress icon_;
};

}  // namespace game
