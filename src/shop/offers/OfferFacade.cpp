/*
 * Builds one offer object per configured kind at start-up and routes later calls by kind: display
 * checks and showings go to that object, runs and times to the save and time services, product
 * data to the info service. InitializeAsync has to come first, since until then the map is empty
 * and no kind can be displayed. Showing a limited offer also starts its run.
 */
#include "shop/offers/OfferFacade.h"

#include <exception>

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "engine/core/Log.h"
#include "engine/tasks/Task.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferSaveService.h"
#include "shop/offers/IOffersFactory.h"
#include "shop/offers/IOffersTimeService.h"

namespace game {

OfferFacade::OfferFacade(IConfigsService& configsService, IOffersFactory& offersFactory,
                         IOfferSaveService& offerSaveService, IOfferInfoService& offerInfoService,
                         IOffersTimeService& offersTimeService)
    : configs_(configsService),
      factory_(offersFactory),
      saves_(offerSaveService),
      info_(offerInfoService),
      time_(offersTimeService) {}

OfferFacade::~OfferFacade() = default;

engine::Task<void> OfferFacade::InitializeAsync() {
    if (!initialized_) {
        for (const ConfigPtr<OfferConfig>& config : configs_.GetOfferConfigs()) {
            if (!config) {
                continue;
            }
            // Checked before the factory is asked, so the object of the first record stays and
            // none is built for the second.
            if (offers_.contains(config->offerType)) {
                engine::log::Error("Duplicate offer for " + EnumText(config->offerType) + " : " +
                                   config->name);
                continue;
            }
            // A record of a kind no class serves is skipped, so the game still starts.
            try {
                // When the factory throws, nothing has entered the map yet, so a later record of
                // the same kind is still tried.
                offers_.emplace(config->offerType, factory_.CreateOffer(config->offerType));
            } catch (const std::exception& error) {
                engine::log::Error(error.what());
            }
        }
        // From here on a further call leaves the existing offer objects alone.
        initialized_ = true;
    }
    return engine::CompletedTask();
}

void OfferFacade::Dispose() {
    for (auto& [type, offer] : offers_) {
        // IOffer itself has no Dispose, so only offers that also implement IDisposable are told.
        // The objects stay in the map until the facade is destroyed.
        if (auto* disposable = dynamic_cast<engine::IDisposable*>(offer.get())) {
            disposable->Dispose();
        }
    }
}

bool OfferFacade::CanBeDisplayed(OfferTypeId type) {
    if (type == OfferTypeId::Unknown) {
        return false;
    }
    const auto offer = offers_.find(type);
    // A real kind without an offer object is a content error and is logged as one, unlike Unknown,
    // which gets a quiet no.
    if (offer == offers_.end()) {
        engine::log::Error("Create OfferConfig for <b>" + EnumText(type) + "</b>");
        return false;
    }
    return offer->second->CanBeDisplayed();
}

void OfferFacade::ShowOffer(OfferTypeId type) {
    if (!CanBeDisplayed(type)) {
        // Seen in the log, so a button asking for an offer that cannot show is found.
        if (type != OfferTypeId::Unknown) {
            engine::log::Info("Offer " + EnumText(type) + " cannot be displayed now");
        }
        return;
    }
    // If no record comes back, the offer is still shown, but no run is recorded for it.
    const ConfigPtr<OfferConfig> config = configs_.GetOfferConfigByType(type);
    // Recorded before the presentation, so its timer already sees the run.
    if (config && config->isLimitedOffer) {
        saves_.AddLimitedOffer(type);
    }
    try {
        // The lookup cannot miss, because CanBeDisplayed has just found the kind in the same map.
        // A standard exception thrown by the call ends in the log instead of reaching the caller.
        offers_.at(type)->ShowOffer();
    } catch (const std::exception& error) {
        engine::log::Error("Showing offer " + EnumText(type) + " failed: " + error.what());
    }
}

bool OfferFacade::IsLimitedOfferStarted(OfferTypeId type) {
    return saves_.IsLimitedOfferStarted(type);
}

std::vector<OfferTypeId> OfferFacade::GetActiveLimitedOffers() {
    std::vector<OfferTypeId> kinds;
    // Keeps the time service's order and relies on its list holding no null entries.
    for (const ConfigPtr<OfferConfig>& config : time_.GetActiveLimitedOffers()) {
        kinds.push_back(config->offerType);
    }
    return kinds;
}

void OfferFacade::RemoveLimitedOffer(OfferTypeId type) {
    saves_.RemoveLimitedOffer(type);
}

std::string OfferFacade::GetOfferIdentifier(OfferTypeId type) {
    return info_.GetOfferIdentifier(type);
}

std::shared_ptr<const StoreProductConfig> OfferFacade::GetStoreProductConfig(OfferTypeId type) {
    return info_.GetStoreProductConfig(type);
}

std::vector<std::shared_ptr<const StoreProductConfig>> OfferFacade::GetStoreProductsConfig(
    OfferTypeId type) {
    return info_.GetStoreProductConfigs(type);
}

}  // namespace game
