#include "ui/widgets/RewardPackTiles.h"

#include <string>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/EquipmentConfigs.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"

namespace game {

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

void AnyEquipmentPackReward::Describe(engine::Schema<AnyEquipmentPackReward>& s) {
    s.Field("amountText", &AnyEquipmentPackReward::amountText);
    s.Field("cycleSeconds", &AnyEquipmentPackReward::cycleSeconds);
}

void AnyEquipmentPackReward::Setup(int amount, std::vector<ItemQuality> qualities,
                                   const IConfigsService& configs) {
    amount_ = amount;
    qualities_ = std::move(qualities);
    frames_.clear();
    for (const ItemQuality quality : qualities_) {
        frames_.push_back(configs.GetBackground(QualityGrade{quality, Grade::GradeI}, nullptr));
    }
    icons_.clear();
    for (const auto* kind : {&configs.WeaponEquipmentConfigs(), &configs.BodyEquipmentConfigs()}) {
        for (const auto& config : *kind) {
            if (config) {
                icons_.push_back(config->Icon());
            }
        }
    }
    step_ = 0;
    elapsed_ = 0.0F;
    if (engine::Text* text = amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
    ShowStep();
}

ItemQuality AnyEquipmentPackReward::ShownQuality() const {
    return qualities_.empty() ? ItemQuality::Common : qualities_[step_];
}

void AnyEquipmentPackReward::Update() {
    if (qualities_.size() < 2 || cycleSeconds <= 0.0F) {
        return;
    }
    elapsed_ += engine::Time::UnscaledDeltaTime();
    if (elapsed_ < cycleSeconds) {
        return;
    }
    elapsed_ -= cycleSeconds;
    step_ = (step_ + 1) % qualities_.size();
    ShowStep();
}

void AnyEquipmentPackReward::ShowStep() {
    frame_ = step_ < frames_.size() ? frames_[step_] : SpriteAddress();
    icon_ = icons_.empty() ? SpriteAddress()
                           : icons_[static_cast<std::size_t>(
                                 engine::Random::Range(0, static_cast<int>(icons_.size())))];
}

}  // namespace game
