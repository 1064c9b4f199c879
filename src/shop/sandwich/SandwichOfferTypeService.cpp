/*
 * Chooses the sandwich kind on offer and rotates it from one active window to the next. Each
 * activity event from the time service runs CheckForOfferTypeSwitch, which moves the saved place
 * on when the stored run is over and then works out the current kind from that place. The place,
 * start time and duration live in the save service, so the rotation carries on from the stored
 * values.
 */
#include "shop/sandwich/SandwichOfferTypeService.h"

#include <cstdint>

#include "config/IConfigsService.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"

namespace game {
namespace {

// Logged in two cases: as an error when a place is asked for in an empty list, and as information
// when no listed kind is unlocked.
constexpr const char* kEmptyOrder = "Sandwich offers order list is empty";

// The feature a sandwich kind needs; Unknown for every other kind.
FeatureTypeId RequiredFeature(OfferTypeId kind) {
    // A new sandwich kind needs a case here. Without one it gets Unknown, and
    // GetOfferTypeByPriority leaves it out even if the remote order lists it.
    switch (kind) {
        case OfferTypeId::Sandwich_ExpeditionGoldKey:
            return FeatureTypeId::Expeditions;
        case OfferTypeId::Sandwich_Enhancer_V2:
            return FeatureTypeId::Enhancer;
        case OfferTypeId::Sandwich_CharmsV2:
            return FeatureTypeId::Charms;
        default:
            return FeatureTypeId::Unknown;
    }
}

}  // namespace

// The event's bool is ignored, as the check asks the window itself.
SandwichOfferTypeService::SandwichOfferTypeService(ISandwichOfferSaveService& saves,
                                                   ISandwichOfferTimeService& window,
                                                   ITimeService& time, IConfigsService& configs,
                                                   IFeatureUnlocks& featureUnlocks)
    : saves_(saves),
      window_(window),
      time_(time),
      configs_(configs),
      unlocks_(featureUnlocks),
      activityChanged_(window.OnOfferActivityChanged(),
                       [this](bool) { CheckForOfferTypeSwitch(); }) {}

std::vector<OfferTypeId> SandwichOfferTypeService::Order() {
    return configs_.RemoteGameConfig().sandwichOfferTypesOrder;
}

int SandwichOfferTypeService::GetOfferIndexByPriority(int priorityIndex, int count) {
    if (count == 0) {
        engine::log::Error(kEmptyOrder);
        return -1;
    }
    if (count < 0) {
        return -1;
    }
    // With 3 kinds, place 2 stays 2, while 3 and -1 both give 0.
    if (priorityIndex < 0 || priorityIndex >= count) {
        return 0;
    }
    return priorityIndex;
}

void SandwichOfferTypeService::CheckForOfferTypeSwitch() {
    const std::int64_t started = saves_.GetLastOfferInitializationTime();
    const std::int64_t duration = saves_.GetLastOfferDuration();
    const std::int64_t now = time_.Now().ToUnixSeconds();
    // The comparison is strict: with a start of 1000 and a duration of 172800 the run is still
    // held at 173800 and is due from 173801, provided the window is active.
    const bool due = now - started > duration && window_.IsOfferActive();
    if (started < 1 || due) {
        const int count = static_cast<int>(Order().size());
        // A start below 1 means no run has been stored yet, so the first one keeps the stored
        // place instead of moving past it.
        const int advance = started > 0 ? 1 : 0;
        // The place is wrapped by the length of the full order, not by the number of unlocked
        // kinds. An empty order stores -1, which the next advance turns into 0.
        saves_.SetShownOfferIndex(
            GetOfferIndexByPriority(saves_.GetLastShownOfferIndex() + advance, count));
        saves_.SetLastOfferInitializationTime(now);
        saves_.SetLastOfferDuration(window_.GetOfferSecondsLeft());
        typeChanged_.Raise(current_);
    }
    // Runs without a switch too, so a closed window sets the kind to Unknown and a newly unlocked
    // feature can change the choice.
    current_ = GetOfferTypeByPriority();
}

OfferTypeId SandwichOfferTypeService::GetOfferTypeByPriority() {
    if (!window_.IsOfferActive()) {
        return OfferTypeId::Unknown;
    }
    std::vector<OfferTypeId> available;
    for (const OfferTypeId kind : Order()) {
        const FeatureTypeId feature = RequiredFeature(kind);
        if (feature != FeatureTypeId::Unknown && unlocks_.IsUnlocked(feature)) {
            available.push_back(kind);
        }
    }
    if (available.empty()) {
        engine::log::Info(kEmptyOrder);
        return OfferTypeId::Unknown;
    }
    // The saved place is wrapped again for the shorter list. With 3 kinds in the order and 2
    // unlocked, place 1 picks the second unlocked kind and place 2 goes back to the first.
    const int index = GetOfferIndexByPriority(saves_.GetLastShownOfferIndex(),
                                              static_cast<int>(available.size()));
    return index < 0 ? OfferTypeId::Unknown : available[static_cast<std::size_t>(index)];
}

}  // namespace game
