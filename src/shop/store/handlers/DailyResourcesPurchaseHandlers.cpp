/*
 * Turns the packs picked in a resource offer's dialog into a payload for the purchase request, and
 * turns that payload back into rewards when the purchase is granted. The 1x and 3x handlers supply
 * only the dialog to read and the number of picks; the checks and the grant are shared.
 */
#include "shop/store/handlers/DailyResourcesPurchaseHandlers.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "config/records/RewardPack.h"
#include "config/records/StoreProductConfig.h"
#include "economy/resources/IRewardService.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "shop/offers/dialogs/resources/DailyResources1xOfferDialog.h"
#include "shop/offers/dialogs/resources/DailyResources3xOfferDialog.h"
#include "shop/store/ProductSource.h"

namespace game {

// No UI manager counts as no picks, so it ends in the same exception as an incomplete choice. Two
// picks in the 3x dialog give "2 of 3 resource packs picked".
std::vector<OfferedResourcePack> DailyResourcesPurchaseHandler::CompletePicks() {
    std::vector<OfferedResourcePack> picks;
    if (IUIManager* ui = ui_.UIManager) {
        picks = CurrentPicks(*ui);
    }
    if (picks.size() != picks_) {
        throw std::runtime_error(name_ + ": " + std::to_string(picks.size()) + " of " +
                                 std::to_string(picks_) + " resource packs picked");
    }
    return picks;
}

std::string DailyResourcesPurchaseHandler::RequestPayload() {
    return PicksPayload(CompletePicks());
}

void DailyResourcesPurchaseHandler::HandlePurchase(const StoreProductConfig& config) {
    HandlePurchase(config, std::string());
}

void DailyResourcesPurchaseHandler::HandlePurchase(const StoreProductConfig& config,
                                                   const std::string& payload) {
    // A request carries nothing only when it never went to billing (a free grant).
    const std::string carried = payload.empty() ? PicksPayload(CompletePicks()) : payload;
    // The number of picks and of the product's packs are passed in because the places are used as
    // indexes into rewardPacks below.
    const std::optional<std::vector<int>> places =
        ReadPicksPayload(carried, picks_, config.rewardPacks.size());
    if (!places || places->size() != picks_) {
        throw std::runtime_error(name_ + ": unreadable picks \"" + carried.substr(0, 32) +
                                 "\" for " + EnumText(config.type));
    }
    // Packs are collected first and granted in one call, so a bad place throws before anything is
    // granted: if the third of three fails, the first two are not handed out either.
    ItemPacks granted;
    for (const int place : *places) {
        const RewardPack& reward = config.rewardPacks[static_cast<std::size_t>(place)];
        const std::unique_ptr<ItemPack> pack = reward.ToItemPack();
        const auto* resource = dynamic_cast<const ResourcePack*>(pack.get());
        // dynamic_cast gives null both for a null pack and for a pack of another kind, so one test
        // covers both.
        if (resource == nullptr || resource->ToItemHolder().key.empty()) {
            throw std::runtime_error(name_ + ": pack " + std::to_string(place) + " of " +
                                     EnumText(config.type) + " is not a resource pack");
        }
        // Copied because resource points into pack, which is destroyed at the end of this pass.
        granted.push_back(std::make_shared<const ResourcePack>(*resource));
    }
    rewards_.GrantRewards(granted, ProductSource::GetSource(config.type));
}

std::vector<OfferedResourcePack> DailyResources1xPurchaseHandler::CurrentPicks(
    IUIManager& uiManager) {
    const auto* dialog = uiManager.GetDialog<DailyResources1xOfferDialog>();
    // An open dialog with nothing selected is treated like no dialog; CompletePicks then rejects
    // the empty list.
    if (dialog == nullptr || !dialog->SelectedReward()) {
        return {};
    }
    return {*dialog->SelectedReward()};
}

std::vector<OfferedResourcePack> DailyResources3xPurchaseHandler::CurrentPicks(
    IUIManager& uiManager) {
    const auto* dialog = uiManager.GetDialog<DailyResources3xOfferDialog>();
    // May hold fewer than three picks; CompletePicks does the counting.
    return dialog == nullptr ? std::vector<OfferedResourcePack>{} : dialog->GetSelectedRewards();
}

}  // namespace game
