#include "ui/widgets/RewardPackTiles.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/GradeVisuals.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/widgets/EquipmentRewardTooltip.h"

namespace game {
namespace {

constexpr std::array kEquipmentTypes{ItemType::Weapon, ItemType::Shirt, ItemType::Pants,
                                     ItemType::Gloves, ItemType::Boots, ItemType::Ultimate};

}  // namespace

void ResourcePackReward::Describe(engine::Schema<ResourcePackReward>& s) {
    s.Field("amountText", &ResourcePackReward::amountText);
}

void ResourcePackReward::Setup(const SpriteAddress& icon, int amount) {
    icon_ = icon;
    amount_ = amount;
    if (engine::Text* text = amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

int AnyEquipmentPackReward::lastItemTypeIndex_ = -1;

void AnyEquipmentPackReward::Describe(engine::Schema<AnyEquipmentPackReward>& s) {
    s.Field("clipTransition", &AnyEquipmentPackReward::clipTransition);
    s.Field("amountText", &AnyEquipmentPackReward::amountText);
    s.Field("backgroundImage", &AnyEquipmentPackReward::backgroundImage);
    s.Field("shadowImage", &AnyEquipmentPackReward::shadowImage);
    s.Field("icon", &AnyEquipmentPackReward::icon);
}

void AnyEquipmentPackReward::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &AnyEquipmentPackReward::Construct);
}

void AnyEquipmentPackReward::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
}

void AnyEquipmentPackReward::Awake() {
    animationPlayer_ = gameObject()->GetComponent<engine::AnimationPlayer>();
    tooltip_ = gameObject()->GetComponent<EquipmentRewardTooltip>();
}

void AnyEquipmentPackReward::Setup(int amount, std::vector<ItemQuality> qualities) {
    amount_ = amount;
    qualities_ = std::move(qualities);
    if (engine::Text* text = amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
    if (tooltip_ != nullptr) {
        tooltip_->Setup(amount);
    }
    if (!qualities_.empty()) {
        SetQuality();
    }
}

void AnyEquipmentPackReward::SetQuality() {
    if (qualities_.empty()) {
        return;
    }
    if (index_ < 0 || index_ >= static_cast<int>(qualities_.size())) {
        index_ = 0;
    }
    shownQuality_ = qualities_[static_cast<std::size_t>(index_)];
    index_ = (index_ + 1) % static_cast<int>(qualities_.size());

    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    const GradeVisuals* visuals = decoration != nullptr
                                      ? decoration->GetGradeVisuals({shownQuality_, Grade::GradeI})
                                      : nullptr;
    frame_ = visuals != nullptr ? visuals->itemBackground : SpriteAddress();
    ShowSprite(backgroundImage.Get(), frame_);
    ShowSprite(shadowImage.Get(), frame_);

    // Any of the six kinds but the one shown last, by this tile or another.
    constexpr int kTypes = static_cast<int>(kEquipmentTypes.size());
    int pick = engine::Random::Range(0, lastItemTypeIndex_ >= 0 ? kTypes - 1 : kTypes);
    if (lastItemTypeIndex_ >= 0 && pick >= lastItemTypeIndex_) {
        ++pick;
    }
    lastItemTypeIndex_ = pick;
    shownType_ = kEquipmentTypes[static_cast<std::size_t>(pick)];
    icon_ = decoration != nullptr ? decoration->GetEquipmentTypeIcon(shownType_) : SpriteAddress();
    ShowSprite(icon.Get(), icon_);
}

void AnyEquipmentPackReward::OnEnable() {
    timelapsed_ = 0.0F;
    RestartClip();
}

void AnyEquipmentPackReward::Update() {
    timelapsed_ += engine::Time::UnscaledDeltaTime();
    const float length = ClipLength();
    if (!isQualitySet_ && timelapsed_ >= length * 0.5F) {
        SetQuality();
        isQualitySet_ = true;
    }
    if (timelapsed_ >= length + kInterval) {
        timelapsed_ = 0.0F;
        RestartClip();
        isQualitySet_ = false;
    }
}

void AnyEquipmentPackReward::RestartClip() {
    if (animationPlayer_ == nullptr || clipTransition.clip.Get() == nullptr) {
        return;
    }
    animationPlayer_->StopAll();
    animationPlayer_->Play(clipTransition);
}

float AnyEquipmentPackReward::ClipLength() const {
    const float length = clipTransition.MaximumDuration();
    // A clip played at speed 0 never ends: the tile cycles on the pause alone.
    return std::isfinite(length) ? length : 0.0F;
}

}  // namespace game
