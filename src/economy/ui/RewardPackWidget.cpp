/*
 * Two widgets that draw one reward from the icon, count and background the reward service parses
 * out of a pack. RewardPackWidget takes an ItemPack, places the amount text and passes the pack on
 * to a tooltip on the same object. CombatPowerRewardWidget takes a RewardPack, converts it first
 * and switches between a plain and a rarity background. Awake has to run before Setup for the
 * tooltip to be filled.
 */
#include "economy/ui/RewardPackWidget.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "config/records/ItemPacks.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/RewardPack.h"
#include "economy/resources/IRewardService.h"
#include "economy/ui/RewardPackTooltip.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utils/NumberText.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 5> kCentredAmountKeys = {"Ammo", "DogTag", "Battery",
                                                                "CharmBook", "CharmPowder"};

bool Centred(const std::string& key) {
    for (std::string_view centred : kCentredAmountKeys) {
        // The match is exact and case-sensitive: "Ammo" is centred, "ammo" is not.
        if (key == centred) {
            return true;
        }
    }
    return false;
}

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    // An unset or dead reference is skipped, so a layout may leave the text out.
    if (engine::Text* live = text.Get()) {
        live->SetText(std::move(value));
    }
}

}  // namespace

void RewardPackWidget::Describe(engine::Schema<RewardPackWidget>& s) {
    s.Field("icon", &RewardPackWidget::icon);
    s.Field("amountText", &RewardPackWidget::amountText);
    s.Field("background", &RewardPackWidget::background);
    s.Field("overrideBackground", &RewardPackWidget::overrideBackground);
}

void RewardPackWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RewardPackWidget::Construct);
}

void RewardPackWidget::Construct(IRewardService& rewardService) {
    rewardService_ = &rewardService;
}

void RewardPackWidget::Awake() {
    Widget::Awake();
    // The tooltip is optional; without one on this object, Setup skips it.
    tooltip_ = gameObject()->GetComponent<RewardPackTooltip>();
}

void RewardPackWidget::Setup(const ItemPack& itemPack) {
    // Without a service the widget draws default data instead of failing.
    const CustomItemData data =
        rewardService_ != nullptr ? rewardService_->ParseReward(itemPack) : CustomItemData();
    ShowSprite(icon.Get(), data.icon);
    SetText(amountText, std::to_string(data.count));
    // When set, the background already on the widget is kept and the parsed one is ignored.
    if (!overrideBackground) {
        ShowSprite(background.Get(), data.background);
    }
    if (const auto* resource = dynamic_cast<const ResourcePack*>(&itemPack)) {
        const ResourceBaseConfig* config = resource->resource.Get();
        if (engine::Text* amount = amountText.Get(); amount != nullptr && config != nullptr) {
            // Listed resources have their amount at the bottom centre, other resources in the
            // bottom right corner.
            amount->alignment = Centred(config->Key()) ? engine::TextAlignment::Bottom
                                                       : engine::TextAlignment::BottomRight;
        }
    }
    if (RewardPackTooltip* tooltip = tooltip_.Get()) {
        // The tooltip keeps only the texts it builds, not the pointer, so for its sake the pack
        // need not outlive this call.
        tooltip->Setup(&itemPack);
    }
}

void CombatPowerRewardWidget::Describe(engine::Schema<CombatPowerRewardWidget>& s) {
    s.Field("icon", &CombatPowerRewardWidget::icon);
    s.Field("amountText", &CombatPowerRewardWidget::amountText);
    s.Field("defaultBackground", &CombatPowerRewardWidget::defaultBackground);
    s.Field("rarityBackground", &CombatPowerRewardWidget::rarityBackground);
}

void CombatPowerRewardWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CombatPowerRewardWidget::Construct);
}

void CombatPowerRewardWidget::Construct(IRewardService& rewardService) {
    rewardService_ = &rewardService;
}

void CombatPowerRewardWidget::Setup(const RewardPack& rewardPack) {
    // The converted pack belongs to this call and is freed at its end. A null result is drawn as
    // default data, like a missing service.
    const std::unique_ptr<ItemPack> pack = rewardPack.ToItemPack();
    const CustomItemData data = rewardService_ != nullptr && pack != nullptr
                                    ? rewardService_->ParseReward(*pack)
                                    : CustomItemData();
    ShowSprite(icon.Get(), data.icon);
    // Large counts are shortened here, whereas RewardPackWidget prints every digit.
    SetText(amountText, Extensions::ToPrettyNumber(data.count, 10000));
    ShowSprite(rarityBackground.Get(), data.background);
    bool rarity = false;
    switch (rewardPack.rewardType) {
        case RewardType::Equipment:
        case RewardType::RandomMaterial:
        case RewardType::RandomEquipment:
            rarity = true;
            break;
        case RewardType::Resource:
        case RewardType::IdleLoot:
            break;
        default:
            // Another type leaves both backgrounds as they are; its icon and amount are already
            // set by then.
            return;
    }
    // The two backgrounds get opposite states: Equipment turns the rarity one on and the plain one
    // off, Resource does the reverse.
    if (engine::Image* rare = rarityBackground.Get()) {
        rare->gameObject()->SetActive(rarity);
    }
    if (engine::GameObject* plain = defaultBackground.Get()) {
        plain->SetActive(!rarity);
    }
}

}  // namespace game
