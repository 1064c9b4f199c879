/*
 * Reads and writes the sandwich offer's fields inside the shop save record. Every getter and
 * setter goes through Data(), which asks the save data service for the record anew, so no pointer
 * into the record is kept between calls.
 */
#include "shop/sandwich/SandwichOfferSaveService.h"

#include <memory>

#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

// The reference points into the loaded record, so assigning through it changes the record itself.
// Use it at once, as the accessors below do, and don't store it.
SandwichOfferData& SandwichOfferSaveService::Data() {
    return saveDataService_.LoadData<ShopSaveData>()->sandwichOfferData;
}

int SandwichOfferSaveService::GetLastShownOfferIndex() {
    return Data().lastOfferTypeOrderIndex;
}

std::int64_t SandwichOfferSaveService::GetLastOfferInitializationTime() {
    return Data().lastOfferInitializationTime;
}

std::int64_t SandwichOfferSaveService::GetLastOfferDuration() {
    return Data().lastOfferDuration;
}

void SandwichOfferSaveService::SetShownOfferIndex(int index) {
    Data().lastOfferTypeOrderIndex = index;
}

void SandwichOfferSaveService::SetLastOfferInitializationTime(std::int64_t unixSeconds) {
    Data().lastOfferInitializationTime = unixSeconds;
}

void SandwichOfferSaveService::SetLastOfferDuration(std::int64_t seconds) {
    Data().lastOfferDuration = seconds;
}

void SandwichOfferSaveService::SetScrollFromBottomToTopShown(bool shown) {
    Data().scrollFromBottomToTopShown = shown;
}

bool SandwichOfferSaveService::IsScrollFromBottomToTopShown() {
    return Data().scrollFromBottomToTopShown;
}

}  // namespace game
