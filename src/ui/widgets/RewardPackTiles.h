#pragma once

#include <vector>

#include "config/balance/QualityGrade.h"
#include "config/records/ItemType.h"
#include "config/records/SpriteAddress.h"
#include "engine/animation/ClipTransition.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class AnimationPlayer;
}  // namespace engine

namespace game {

class EquipmentRewardTooltip;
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

// A pooled reward tile of some piece of equipment of any kind. Its highlight clip loops with a
// pause after it; from the second loop on, the middle of each loop shows the next of its
// qualities with a type icon picked at random, never the type any tile showed last.
class AnyEquipmentPackReward final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kInterval = 1.6F;  // unscaled seconds between two loops

    engine::ClipTransition clipTransition;  // set in the template
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> shadowImage;
    engine::Ref<engine::Image> icon;

    static void Describe(engine::Schema<AnyEquipmentPackReward>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService);

    void Setup(int amount, std::vector<ItemQuality> qualities);
    // The next quality and a new type; nothing while there are no qualities.
    void SetQuality();

    int Amount() const { return amount_; }
    const std::vector<ItemQuality>& Qualities() const { return qualities_; }
    ItemQuality ShownQuality() const { return shownQuality_; }
    ItemType ShownType() const { return shownType_; }
    const SpriteAddress& ShownFrame() const { return frame_; }
    const SpriteAddress& ShownIcon() const { return icon_; }
    // The type index the last pick of any tile gave, -1 before the first.
    static int LastItemTypeIndex() { return lastItemTypeIndex_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void RestartClip();
    float ClipLength() const;

    static int lastItemTypeIndex_;

    IConfigsService* configsService_ = nullptr;
    engine::AnimationPlayer* animationPlayer_ = nullptr;
    EquipmentRewardTooltip* tooltip_ = nullptr;
    int amount_ = 0;
    std::vector<ItemQuality> qualities_;
    int index_ = 0;
    float timelapsed_ = 0.0F;
    bool isQualitySet_ = true;
    ItemQuality shownQuality_ = ItemQuality::Common;
    ItemType shownType_ = ItemType::None;
    SpriteAddress frame_;
    SpriteAddress icon_;
};

}  // namespace game
