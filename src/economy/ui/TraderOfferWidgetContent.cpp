/*
 * Fills a trade row from its own copy of the trade and then keeps the progress part current. Setup
 * stores the copy first, because both refresh helpers dereference it without a check. From then on
 * FixedUpdate asks the trade service whether the trade runs, switches the progress panel to match
 * and moves the bar. The requirements are worked out in Setup alone, so showing a changed cost
 * state takes another Setup call.
 */
#include "economy/ui/TraderOfferWidgetContent.h"

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "economy/trading/ITradeService.h"
#include "economy/ui/MissingItemInfoWidget.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/controls/ProgressBar.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void TraderOfferWidgetContent::Describe(engine::Schema<TraderOfferWidgetContent>& s) {
    s.Field("rewardImage", &TraderOfferWidgetContent::rewardImage);
    s.Field("claimRewardImage", &TraderOfferWidgetContent::claimRewardImage);
    s.Field("progressPanel", &TraderOfferWidgetContent::progressPanel);
    s.Field("requirementsPanel", &TraderOfferWidgetContent::requirementsPanel);
    s.Field("rewardAmount", &TraderOfferWidgetContent::rewardAmount);
    s.Field("claimRewardAmount", &TraderOfferWidgetContent::claimRewardAmount);
    s.Field("progressBar", &TraderOfferWidgetContent::progressBar);
    s.Field("tradeProgressText", &TraderOfferWidgetContent::tradeProgressText);
    s.Field("offerRequirements", &TraderOfferWidgetContent::offerRequirements);
}

void TraderOfferWidgetContent::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &TraderOfferWidgetContent::Construct);
}

// The services are kept as plain pointers that stay null until injection, which is why the methods
// below test the one they need before using it.
void TraderOfferWidgetContent::Construct(ITradeService& tradeService,
                                         IConfigsService& configsService,
                                         ILocalizationService& localization) {
    tradeService_ = &tradeService;
    configsService_ = &configsService;
    localization_ = &localization;
}

void TraderOfferWidgetContent::Setup(const TradeData& trade) {
    tradeData_ = trade;
    const TradeOffer& offer = trade.tradeOffer;
    // A null result, from a missing service or from the lookup, leaves a default sprite address,
    // and the rest of the row is still filled in.
    const ConfigPtr<ResourceBaseConfig> reward =
        configsService_ != nullptr
            ? configsService_->GetResourceBaseConfig(ResourceKeyOf(offer.offerResource))
            : nullptr;
    const SpriteAddress sprite = reward != nullptr ? reward->sprite : SpriteAddress{};
    ShowSprite(rewardImage.Get(), sprite);
    ShowSprite(claimRewardImage.Get(), sprite);
    const std::string amount = "x" + std::to_string(offer.offerResourceAmount);
    for (engine::Text* text : {rewardAmount.Get(), claimRewardAmount.Get()}) {
        if (text != nullptr) {
            text->SetText(amount);
        }
    }
    RefreshRequirements();
    // The bar jumps straight to its value here, so it does not sweep over from whatever it showed
    // before.
    RefreshProgress(true);
}

void TraderOfferWidgetContent::RefreshRequirements() {
    // A trade with 0 or fewer seconds left counts as waiting and shows its cost; with 1 second
    // left the cost is still hidden.
    const bool waiting = tradeData_->SecondsLeft(Helper::Time()) < 1;
    if (requirementsPanel) {
        requirementsPanel->SetActive(waiting);
    }
    if (!waiting) {
        return;
    }
    const auto& cost = tradeData_->tradeOffer.requiredResourcePacks;
    // The loop runs over the slots, not the costs, so leftovers are switched off: with 4 slots and
    // 2 packs, slots 2 and 3 are hidden. An empty pack hides its own slot without shifting the
    // later ones.
    for (std::size_t i = 0; i < offerRequirements.size(); ++i) {
        MissingItemInfoWidget* slot = offerRequirements[i].Get();
        if (slot == nullptr) {
            continue;
        }
        const bool shown = i < cost.size() && cost[i].has_value();
        slot->gameObject()->SetActive(shown);
        if (shown) {
            slot->Setup(*cost[i]);
        }
    }
}

void TraderOfferWidgetContent::RefreshProgress(bool direct) {
    const int duration = tradeData_->tradeOffer.tradeDuration;
    // Time past the end is held at 0, so the bar stops at full and the text never counts below
    // zero.
    const int left = std::max(tradeData_->SecondsLeft(Helper::Time()), 0);
    if (ProgressBar* bar = progressBar.Get(); bar != nullptr && duration > 0) {
        // With a duration of 60 and 15 seconds left this gives 1 - 15/60 = 0.75. The duration test
        // above keeps a zero out of the division.
        const float done = 1.0F - static_cast<float>(left) / static_cast<float>(duration);
        direct ? bar->DirectValue(done) : bar->SetValue(done);
    }
    if (engine::Text* text = tradeProgressText.Get(); text != nullptr && localization_ != nullptr) {
        text->SetText(Helper::Time().SecondsToFormattedTime(left, *localization_, false, true));
    }
}

void TraderOfferWidgetContent::FixedUpdate() {
    if (!tradeData_ || tradeService_ == nullptr) {
        return;
    }
    const bool running = tradeService_->IsTradeInProgress(*tradeData_);
    if (progressPanel) {
        progressPanel->SetActive(running);
    }
    if (running) {
        RefreshProgress(false);
    }
}

}  // namespace game
