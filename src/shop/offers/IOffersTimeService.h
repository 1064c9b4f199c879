#pragma once

#include <memory>
#include <vector>

#include "engine/format/TimeSpan.h"

namespace game {

class OfferConfig;
enum class OfferTypeId : int;

// How long limited offers still run.
class IOffersTimeService {
public:
    virtual ~IOffersTimeService() = default;
    // Zero without a run; negative once the end has passed.
    virtual engine::TimeSpan GetTimeLeft(OfferTypeId type) = 0;
    // Only a started limited offer can run out.
    virtual bool IsTimeDepleted(OfferTypeId type) = 0;
    // Running and not bought out, in the order first shown.
    virtual std::vector<std::shared_ptr<const OfferConfig>> GetActiveLimitedOffers() = 0;
};

}  // namespace game
