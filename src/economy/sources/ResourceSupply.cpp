/*
 * Tells where a resource can be got, from a converter or from the trader, and opens the matching
 * dialogs. The two queries read the converters and trades afresh on each call and keep no result.
 * The dialog methods take the UI manager from the provider each time, because it can be null.
 */
#include "economy/sources/ResourceSupply.h"

#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/converters/IConverter.h"
#include "economy/converters/IConverterFacade.h"
#include "economy/converters/ResourceConverter.h"
#include "economy/trading/ITradeService.h"
#include "economy/trading/TradeData.h"
#include "economy/ui/CourierDialog.h"
#include "economy/ui/TrainDialog.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "foundation/contracts/ui/UIManagerProvider.h"

namespace game {

// Returns the first unlocked converter whose target is the resource, in the facade's order.
// Converters with another kind of configuration are passed over.
std::optional<IResourceSupply::ConverterMatch> ResourceSupply::FindConverterTo(
    const std::string& resourceKey) {
    for (IConverter* converter : converters_.Converters()) {
        const auto* config = dynamic_cast<const ResourceConverterConfig*>(&converter->Config());
        if (config == nullptr || !converter->IsUnlocked()) {
            continue;
        }
        const ResourceConfig* to = config->convertTo.Get();
        if ((to != nullptr ? to->key : config->convertTo.Key()) != resourceKey) {
            continue;
        }
        // A match without a building is still an answer: the field stays unset when the converter
        // is of another type or has no building.
        ConverterMatch match;
        if (const auto* resourceConverter = dynamic_cast<ResourceConverter*>(converter)) {
            if (BuildingBehaviour* building = resourceConverter->Building()) {
                match.building = building->transform();
            }
        }
        return match;
    }
    return std::nullopt;
}

// GetTrades also lists saved trades, so a trade already started for the resource counts as well.
bool ResourceSupply::TraderOffers(const std::string& resourceKey) {
    for (const TradeData& trade : trades_.GetTrades(TradeType::Trader)) {
        if (ResourceKeyOf(trade.tradeOffer.offerResource) == resourceKey) {
            return true;
        }
    }
    return false;
}

// False tells the caller that nothing was opened, either for want of a UI manager or because it
// has no trader dialog.
bool ResourceSupply::TryOpenTraderDialog() {
    IUIManager* ui = uiManagerProvider_.UIManager;
    if (ui == nullptr || !ui->HasDialog<TraderDialog>()) {
        return false;
    }
    ui->OpenDialog<TraderDialog>();
    return true;
}

void ResourceSupply::OpenCourierDialog() {
    if (IUIManager* ui = uiManagerProvider_.UIManager) {
        ui->OpenDialog<CourierDialog>();
    }
}

}  // namespace game
