/*
 * Answers queries about a ladder of store products, reading the steps and their purchase state
 * afresh each time. GetStoreProducts supplies the list, GetLastNotPurchasedReward picks the
 * current step from it, and the index, lock and purchase checks build on that step. Window and
 * kind queries go straight to the time and type services.
 */
#include "shop/sandwich/SandwichOfferFacade.h"

#include <algorithm>

#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferSaveService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/store/StoreExtensions.h"

namespace game {

engine::Task<void> SandwichOfferFacade::InitializeAsync() {
    time_.Initialize();
    co_return;
}

// A null step counts as unbought.
bool SandwichOfferFacade::IsBought(const Step& step) {
    return step != nullptr && store_.IsPurchased(step->type);
}

std::vector<ISandwichOfferFacade::Step> SandwichOfferFacade::GetStoreProducts(OfferTypeId kind) {
    std::vector<Step> steps = offers_.Info().GetStoreProductConfigs(kind);
    // Dropping nulls lets the other methods use the front and back steps directly. Indices count
    // what is left: in [A, null, B], B is at 1.
    std::erase(steps, nullptr);
    return steps;
}

// With steps A, B, C and only A bought, the result is B. If C is bought the result is C, even with
// B unbought.
ISandwichOfferFacade::Step SandwichOfferFacade::GetLastNotPurchasedReward(OfferTypeId kind) {
    const std::vector<Step> steps = GetStoreProducts(kind);
    if (steps.empty()) {
        return nullptr;
    }
    if (!IsBought(steps.front())) {
        return steps.front();
    }
    if (IsBought(steps.back())) {
        return steps.back();
    }
    const auto unbought =
        std::find_if(steps.begin(), steps.end(), [this](const Step& s) { return !IsBought(s); });
    // The last step was found unbought above, so the search stops there at the latest.
    return unbought != steps.end() ? *unbought : steps.back();
}

int SandwichOfferFacade::GetLastNotPurchasedRewardIndex(OfferTypeId kind) {
    const std::vector<Step> steps = GetStoreProducts(kind);
    const Step current = GetLastNotPurchasedReward(kind);
    // Compares pointers across two separate fetches, so it relies on the info service handing out
    // the same config objects each time.
    const auto found = std::find(steps.begin(), steps.end(), current);
    return found != steps.end() ? static_cast<int>(found - steps.begin()) : -1;
}

int SandwichOfferFacade::GetPurchasedProductsAmount(OfferTypeId kind) {
    const std::vector<Step> steps = GetStoreProducts(kind);
    return static_cast<int>(
        std::count_if(steps.begin(), steps.end(), [this](const Step& s) { return IsBought(s); }));
}

bool SandwichOfferFacade::IsFirstRewardPurchased(OfferTypeId kind) {
    const std::vector<Step> steps = GetStoreProducts(kind);
    return !steps.empty() && IsBought(steps.front());
}

bool SandwichOfferFacade::IsLastRewardPurchased(OfferTypeId kind) {
    const std::vector<Step> steps = GetStoreProducts(kind);
    return !steps.empty() && IsBought(steps.back());
}

bool SandwichOfferFacade::IsCurrentReward(OfferTypeId kind, const Step& step) {
    return step != nullptr && GetLastNotPurchasedReward(kind) == step;
}

bool SandwichOfferFacade::CanBePurchased(OfferTypeId kind, const Step& step) {
    // The unbought check matters at the end of the ladder, where the last step stays current after
    // it is bought.
    return step != nullptr && !IsBought(step) && IsCurrentReward(kind, step);
}

bool SandwichOfferFacade::ShouldHaveLock(OfferTypeId kind, const Step& step) {
    if (step == nullptr || IsBought(step)) {
        return false;
    }
    const std::vector<Step> steps = GetStoreProducts(kind);
    const auto at = std::find(steps.begin(), steps.end(), step);
    // With A bought and B current at 1, C at 2 is locked and B is not. A step outside this kind's
    // ladder is never locked.
    return at != steps.end() &&
           static_cast<int>(at - steps.begin()) > GetLastNotPurchasedRewardIndex(kind);
}

bool SandwichOfferFacade::IsSingleRewardLeft(OfferTypeId kind) {
    return GetNotPurchasedStoreProducts(kind).size() == 1;
}

std::vector<ISandwichOfferFacade::Step> SandwichOfferFacade::GetNotPurchasedStoreProducts(
    OfferTypeId kind) {
    std::vector<Step> steps = GetStoreProducts(kind);
    std::erase_if(steps, [this](const Step& s) { return IsBought(s); });
    return steps;
}

bool SandwichOfferFacade::IsOfferStarted() {
    // A fixed list: another sandwich kind has to be added here to count as started.
    for (const OfferTypeId kind :
         {OfferTypeId::Sandwich_ExpeditionGoldKey, OfferTypeId::Sandwich_Enhancer_V2,
          OfferTypeId::Sandwich_CharmsV2}) {
        if (offers_.Saves().IsLimitedOfferStarted(kind)) {
            return true;
        }
    }
    return false;
}

bool SandwichOfferFacade::IsOfferActive() {
    return time_.IsOfferActive();
}

double SandwichOfferFacade::GetOfferSecondsLeft() {
    return static_cast<double>(time_.GetOfferSecondsLeft());
}

OfferTypeId SandwichOfferFacade::CurrentOfferTypeId() {
    return type_.CurrentOfferTypeId();
}

}  // namespace game
