/*
 * Runs the damage boost: starts it, counts it down in real time, ends it and then tries to show
 * the triple-damage offer. The boost itself lives in the saved progress record, while running_
 * tells whether this service has it active, so a saved boost has to be started again after a scene
 * change. Starts go through EnableTripleDamage, and a countdown that runs out goes through
 * EndBoost; both raise the change event by way of SetRunning. Ownership of the permanent boost is
 * read from the separate shop record and stops the countdown.
 */
#include "liveops/boosts/BoostsService.h"

#include <cmath>
#include <limits>
#include <memory>

#include "config/IConfigsService.h"
#include "config/remote/OfferTypeId.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/objectives/ICinematicState.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

BoostsService::BoostsService(ISaveDataService& saveDataService, ICinematicState& cinematics,
                             ITimeService& timeService, IConfigsService& configsService,
                             IWatchedAdsTrackService& watchedAds, IAnalyticsService& analytics,
                             IOfferFacade& offerFacade, IStoreFacade& storeFacade,
                             ISceneService& sceneService)
    : saveDataService_(saveDataService),
      cinematics_(cinematics),
      timeService_(timeService),
      configsService_(configsService),
      watchedAds_(watchedAds),
      analytics_(analytics),
      offerFacade_(offerFacade) {
    // The handlers capture this, so Dispose must clear them before the service goes away.
    subscriptions_.Add(storeFacade.Purchaser().OnPurchased(),
                       [this](StoreProductTypeId product) { OnPurchased(product); });
    subscriptions_.Add(watchedAds_.OnAdWatched(),
                       [this](const std::string& identifier) { OnAdWatched(identifier); });
    subscriptions_.Add(sceneService.OnSceneChangeFinished(), [this] { OnSceneChangeFinished(); });
}

// Returns a reference into the loaded progress record, not a copy: writes through it are what a
// later SaveData of that record stores.
BoostSaveData& BoostsService::Record() {
    return saveDataService_.LoadData<GameSaveDataV2>()->damageBoost;
}

bool BoostsService::PermanentBoostOwned() {
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    return shop != nullptr && shop->tripleDamagePurchased;
}

// A configured length of zero or less is logged and replaced by the default, so callers get a
// positive length as long as that default is one.
int BoostsService::BoostSeconds() {
    const int seconds = configsService_.RemoteGameConfig().tripleHarvestDamageRewardTime;
    if (seconds > 0) {
        return seconds;
    }
    engine::log::Error("tripleHarvestDamageRewardTime " + std::to_string(seconds) +
                       " is not a length: the boost runs " + std::to_string(kDefaultBoostSeconds) +
                       " s");
    return kDefaultBoostSeconds;
}

// Has three answers: nullopt while the boost is not running here, otherwise the saved flag. After
// EndBoost the answer is nullopt, not false.
std::optional<bool> BoostsService::DamageBoostEnabled() {
    if (!running_) {
        return std::nullopt;
    }
    return Record().enabled;
}

std::optional<BoostCountdown> BoostsService::DamageBoostCountdown() {
    if (!running_) {
        return std::nullopt;
    }
    const BoostSaveData& boost = Record();
    if (!boost.enabled) {
        return std::nullopt;
    }
    return BoostCountdown{boost.secondsLeft, boost.secondsOverall};
}

// The flag is set before the event, so listeners that query the boost see the new state. The event
// is raised even when the flag does not change.
void BoostsService::SetRunning(bool running) {
    running_ = running;
    damageBoostChange_.Raise();
}

void BoostsService::EnableTripleDamage(float secondsLeft, const std::string& boostName) {
    const auto length = static_cast<float>(BoostSeconds());
    BoostSaveData& boost = Record();
    boost.boostName = boostName;
    boost.enabled = true;
    // A value of -1 or lower asks for the full length; anything above it is kept. With a length of
    // 120, passing -1 gives 120 of 120 seconds, and resuming with 40 gives 40 of 120.
    boost.secondsLeft = secondsLeft <= -1.0F ? length : secondsLeft;
    boost.secondsOverall = length;
    // Saved by the next save of the progress record: the boost's end, or the auto save.
    SetRunning(true);
}

void BoostsService::Tick() {
    if (timeService_.GameIsPaused() || cinematics_.IsShowingCinematic()) {
        return;
    }
    BoostSaveData& boost = Record();
    if (!boost.enabled || PermanentBoostOwned()) {
        return;
    }
    const float scale = engine::Time::TimeScale();
    // Dividing by the time scale undoes slow motion: a scaled delta of 0.01 at scale 0.5 counts as
    // 0.02 real seconds. At scale 0 nothing is counted, which also avoids a division by zero.
    const float realDelta = scale > 0.0F ? engine::Time::DeltaTime() / scale : 0.0F;
    boost.secondsLeft -= realDelta;
    // NaN compares false with everything, so without the finite check such a boost would never
    // end.
    if (!std::isfinite(boost.secondsLeft) || boost.secondsLeft <= 0.0F) {
        EndBoost();
    }
}

void BoostsService::EndBoost() {
    BoostSaveData& boost = Record();
    // The place is needed after the boost is switched off, to pick which offer to try.
    const std::string name = boost.boostName.value_or("");
    boost.enabled = false;
    SetRunning(false);
    TryDisplayingTripleOffer(true, name);
    saveDataService_.SaveData(saveDataService_.LoadData<GameSaveDataV2>());
}

void BoostsService::TryDisplayingTripleOffer(bool refuseCheck, const std::string& placeName) {
    const std::shared_ptr<ShopSaveData> shop = saveDataService_.LoadData<ShopSaveData>();
    if (shop == nullptr || shop->tripleDamagePurchased) {
        return;
    }
    TripleDamageOfferState* state = nullptr;
    if (placeName == BOOST_NAME_HUB) {
        state = &shop->hubTripleDamageOffer;
    } else if (placeName == BOOST_NAME_EXPEDITION) {
        state = &shop->expeditionTripleDamageOffer;
    } else {
        return;
    }
    // An offer needs its free boost to have been triggered. With refuseCheck true it passes just
    // while the refused flag is still unset; with false, just once the flag is set.
    if (!state->freeTripleDamageTriggered || state->tripleDamageRefused == refuseCheck) {
        return;
    }
    // Marked and saved before the offer is shown, so the next boost that ends in the same place
    // does not show it again.
    state->tripleDamageRefused = true;
    saveDataService_.SaveData(shop);
    offerFacade_.ShowOffer(OfferTypeId::TripleDamage);
}

void BoostsService::OnPurchased(StoreProductTypeId product) {
    if (product != StoreProductTypeId::TripleDamage) {
        return;
    }
    // The largest float serves as an endless time: subtracting a frame's delta from it leaves it
    // unchanged.
    EnableTripleDamage(std::numeric_limits<float>::max(), "");
    analytics_.SendToolDamageIncreased(ResourceType::IAP);
}

void BoostsService::OnSceneChangeFinished() {
    BoostSaveData& boost = Record();
    const bool permanent = PermanentBoostOwned();
    if (!boost.enabled && !permanent) {
        return;
    }
    // Checked before the restart, since a NaN or infinite time would otherwise be shown as a
    // countdown. The permanent boost skips this because its saved seconds are not used.
    if (!permanent && !std::isfinite(boost.secondsLeft)) {
        engine::log::Error("The saved damage boost has no finite seconds left: it ends");
        boost.enabled = false;
        saveDataService_.SaveData(saveDataService_.LoadData<GameSaveDataV2>());
        return;
    }
    // The permanent boost never counts down, so its seconds are only a display value.
    EnableTripleDamage(permanent ? 100.0F : boost.secondsLeft, boost.boostName.value_or(""));
}

// Every so many triple-damage ads the offer routine runs without a place, so nothing shows:
// which place's offer a watched ad should bring back is not decided.
void BoostsService::OnAdWatched(const std::string& identifier) {
    if (identifier != kTripleDamageAd) {
        return;
    }
    const int watched = watchedAds_.GetTotalTripleDamageWatchedAds();
    const int every =
        configsService_.RemoteGameConfig().advertismentBalance.rewardsToWatchToShowTripleOffer;
    // With a setting of 5 this passes at 5, 10 and 15 watched ads. Zero ads is excluded because 0
    // % 5 is also 0, and a setting of 0 turns the check off and avoids a modulo by zero.
    if (watched != 0 && every != 0 && watched % every == 0) {
        TryDisplayingTripleOffer(false, "");
    }
}

void BoostsService::Dispose() {
    subscriptions_.Clear();
}

}  // namespace game
