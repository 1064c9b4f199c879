#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/pools/IPoolable.h"
#include "config/balance/ItemHolders.h"
#include "config/records/ResourcePack.h"
#include "config/records/RewardPack.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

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

class Button;
class EquipmentRewardTooltip;
class GameObjectPool;
class IConfigsService;
class IItemConfig;
class ILocalizationService;
class ResourceBaseConfig;
class ResourceTooltip;
class ExpeditionPackData;

// A pooled cell of one resource reward: icon, frame, amount and an optional tooltip. A key
// the database does not know empties the cell, logged, rather than show the last item.
class ResourcePackReward : public engine::Component, public engine::IInjectable, public IPoolable {
public:
    engine::Ref<engine::Image> iconImage;  // set in the template
    engine::Ref<engine::Text> amountText;
    engine::Ref<ResourceTooltip> resourceTooltip;  // optional
    engine::Ref<engine::Image> frameImage;         // optional
    ItemQuality cachedQuality = ItemQuality::Common;

    static void Describe(engine::Schema<ResourcePackReward>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService);

    void Setup(const ResourceHolder& holder);
    void Setup(const RewardPack& rewardPack);
    void Setup(const ResourcePack& resourcePack);
    // A tile whose owner already has the icon (the boss rewards).
    void Setup(const SpriteAddress& icon, int amount);
    void UpdateView();
    void AlignText(const std::string& key);

    int Amount() const { return cachedAmount_; }
    const SpriteAddress& ShownIcon() const { return icon_; }
    const SpriteAddress& ShownFrame() const { return frame_; }
    const IItemConfig* Item() const { return cachedItemConfig_.get(); }
    const std::optional<ResourcePack>& LastResourcePack() const { return resourcePack_; }

protected:
    virtual void DisplayAmountText();
    IConfigsService* Configs() const { return configsService_; }

private:
    void ShowItem(std::shared_ptr<const ResourceBaseConfig> item);

    IConfigsService* configsService_ = nullptr;
    std::shared_ptr<const ResourceBaseConfig> cachedItemConfig_;
    std::optional<ResourcePack> resourcePack_;
    int cachedAmount_ = 0;
    SpriteAddress icon_;
    SpriteAddress frame_;
};

// The cell of a purchase summary: "+", the compact amount and the item's coloured name
// ("Materials" for a material), popping in and sliding its text after a delay.
class ResourcePackPurchasedReward final : public ResourcePackReward {
public:
    static constexpr float OFFSET = 100.0F;
    static constexpr float INITIIAL_POSITION = 334.1F;

    static void Describe(engine::Schema<ResourcePackPurchasedReward>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTexts(ILocalizationService& localizationService);

    void DelayedSetup(const ResourceHolder& resource, float delay);

protected:
    void DisplayAmountText() override;

private:
    ILocalizationService* localizationService_ = nullptr;
};

// What a bought expedition pack gave: one summary cell per item, every material summed up by
// the first, appearing 0.08 s apart; the close button shows after a second of real time.
class OfferPurchasedWidget final : public Widget {
public:
    static constexpr float kCellInterval = 0.08F;
    static constexpr float kCloseDelay = 1.0F;

    engine::Ref<Button> closeButton;  // set in the template
    engine::Ref<GameObjectPool> rewardPool;

    static void Describe(engine::Schema<OfferPurchasedWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructWidget(IConfigsService& configsService);

    void Open(const ExpeditionPackData& purchaseData);

protected:
    void Awake() override;

private:
    engine::Task<void> ShowCloseLater();

    IConfigsService* configsService_ = nullptr;
    int opening_ = 0;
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
