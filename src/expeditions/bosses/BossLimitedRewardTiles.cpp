/*
 * Holds the state of the limited reward tiles and writes it to their texts and marks. Both widgets
 * keep their two counts in a LimitedRewardProgress and call its Show after each change, so what is
 * displayed stays in step with the numbers. Setup fills a tile for one pack, and SetReceivedAmount
 * can then correct the count without touching the rest. The equipment tile also holds a click
 * subscription that lasts from Setup until the tile is disabled.
 */
#include "expeditions/bosses/BossLimitedRewardTiles.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ItemPacks.h"
#include "config/records/ResourcePack.h"
#include "engine/core/Log.h"
#include "expeditions/map/ShowObject.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "items/equipment/EquipmentPreview.h"

namespace game {

void LimitedRewardProgress::Show(const engine::Ref<engine::Text>& progressText,
                                 const engine::Ref<engine::GameObject>& checkmark) const {
    // Reaching the maximum swaps the text for the check mark: 2 of 3 shows "2 / 3", while 3 of 3,
    // or more, hides the text and shows the mark.
    const bool received = receivedAmount >= maxAmount;
    if (engine::Text* text = progressText.Get()) {
        text->SetText(std::to_string(receivedAmount) + " / " + std::to_string(maxAmount));
        text->gameObject()->SetActive(!received);
    }
    SetShown(checkmark, received);
}

void BossLimitedResourceRewardWidget::Describe(engine::Schema<BossLimitedResourceRewardWidget>& s) {
    s.Field("amountText", &BossLimitedResourceRewardWidget::amountText);
    s.Field("rewardProgressText", &BossLimitedResourceRewardWidget::rewardProgressText);
    s.Field("checkmarkImage", &BossLimitedResourceRewardWidget::checkmarkImage);
}

void BossLimitedResourceRewardWidget::Setup(std::shared_ptr<const ResourcePack> pack,
                                            const SpriteAddress& icon, int receivedAmount,
                                            int maxAmount) {
    progress_.receivedAmount = receivedAmount;
    progress_.maxAmount = maxAmount;
    progress_.Show(rewardProgressText, checkmarkImage);
    pack_ = std::move(pack);
    icon_ = icon;
    // Tests pack_, because pack has been moved from and is empty by now. Without a pack the old
    // amount text stays.
    if (engine::Text* text = amountText.Get(); text != nullptr && pack_ != nullptr) {
        text->SetText(std::to_string(pack_->amount));
    }
}

void BossLimitedResourceRewardWidget::IncreaseMaxAmount() {
    // A finished tile can open again: 3 of 3 becomes 3 of 4, so the mark goes and the text
    // returns.
    ++progress_.maxAmount;
    progress_.Show(rewardProgressText, checkmarkImage);
}

void BossLimitedResourceRewardWidget::SetReceivedAmount(int amount) {
    // Replaces the count rather than adding to it.
    progress_.receivedAmount = amount;
    progress_.Show(rewardProgressText, checkmarkImage);
}

void BossLimitedEquipmentRewardWidget::Describe(
    engine::Schema<BossLimitedEquipmentRewardWidget>& s) {
    s.Field("amountText", &BossLimitedEquipmentRewardWidget::amountText);
    s.Field("rewardProgressText", &BossLimitedEquipmentRewardWidget::rewardProgressText);
    s.Field("checkmarkImage", &BossLimitedEquipmentRewardWidget::checkmarkImage);
    s.Field("inspectButton", &BossLimitedEquipmentRewardWidget::inspectButton);
}

void BossLimitedEquipmentRewardWidget::Setup(std::shared_ptr<const EquipmentPack> pack,
                                             IConfigsService& configs, IUIManager& ui,
                                             int receivedAmount, int maxAmount) {
    pack_ = std::move(pack);
    // With no pack or config the icon becomes an empty address, and GetBackground receives a null
    // config, with a default grade if the pack itself is missing.
    const EquipmentConfig* config = pack_ != nullptr ? pack_->config.Get() : nullptr;
    icon_ = config != nullptr ? config->Icon() : SpriteAddress();
    frame_ = configs.GetBackground(pack_ != nullptr ? pack_->qualityGrade : QualityGrade{}, config);
    if (engine::Text* text = amountText.Get(); text != nullptr && pack_ != nullptr) {
        text->SetText(std::to_string(pack_->amount));
    }
    progress_.receivedAmount = receivedAmount;
    progress_.maxAmount = maxAmount;
    progress_.Show(rewardProgressText, checkmarkImage);
    if (Button* button = inspectButton.Get()) {
        // Assigning replaces the subscription of an earlier Setup, so one click opens one preview.
        // The handler keeps a reference to ui, which must outlive the subscription.
        inspect_ = engine::ScopedSubscription(button->OnClick, [this, &ui] { Inspect(ui); });
    }
}

void BossLimitedEquipmentRewardWidget::Inspect(IUIManager& ui) {
    const EquipmentConfig* shown = pack_ != nullptr ? pack_->config.Get() : nullptr;
    if (shown == nullptr) {
        engine::log::Error(
            "[BossLimitedEquipmentRewardWidget] The reward names no equipment: "
            "nothing to preview");
        return;
    }
    auto* preview = ui.GetDialog<EquipmentPreview>();
    if (preview == nullptr) {
        engine::log::Error(
            "[BossLimitedEquipmentRewardWidget] No EquipmentPreview dialog to show " + shown->Id);
        return;
    }
    preview->Setup(*shown, pack_->qualityGrade);
}

void BossLimitedEquipmentRewardWidget::SetReceivedAmount(int amount) {
    progress_.receivedAmount = amount;
    progress_.Show(rewardProgressText, checkmarkImage);
}

void BossLimitedEquipmentRewardWidget::OnDisable() {
    // A tile that is enabled again has no inspect handler until Setup runs.
    inspect_ = {};
}

}  // namespace game
