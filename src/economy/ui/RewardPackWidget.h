#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IRewardService;
class RewardPackTooltip;
struct ItemPack;
struct RewardPack;

// One reward pack as offers and reward grids show it: its icon, amount and background, and the
// tooltip on the same object that explains it.
class RewardPackWidget final : public Widget {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> background;
    bool overrideBackground = false;  // keeps the template's background

    static void Describe(engine::Schema<RewardPackWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRewardService& rewardService);

    void Setup(const ItemPack& itemPack);
    RewardPackTooltip* Tooltip() const { return tooltip_.Get(); }

protected:
    void Awake() override;

private:
    IRewardService* rewardService_ = nullptr;
    engine::Ref<RewardPackTooltip> tooltip_;
};

// One reward pack on a plain background, or on its rarity's for equipment and materials.
class CombatPowerRewardWidget final : public Widget {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> defaultBackground;
    engine::Ref<engine::Image> rarityBackground;

    static void Describe(engine::Schema<CombatPowerRewardWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRewardService& rewardService);

    void Setup(const RewardPack& rewardPack);

private:
    IRewardService* rewardService_ = nullptr;
};

}  // namespace game
