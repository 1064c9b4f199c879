#pragma once

#include <cstdint>
#include <string>

#include "engine/format/TimeSpan.h"
#include "engine/math/Color.h"

namespace game {

// Time left until the store's resets, and the reset times of items bought under an
// identifier that renew every few days.
class IStoreTimeService {
public:
    virtual ~IStoreTimeService() = default;
    // Until the next 1-day boundary; never negative.
    virtual engine::TimeSpan GetDailyResetTimeLeft() = 0;
    // Until the next 7-day boundary; never negative.
    virtual engine::TimeSpan GetWeeklyResetTimeLeft() = 0;
    // Whole seconds until the next boundary of the period; 0 when never bought.
    virtual std::int32_t GetRemainingTimeForPurchase(const std::string& identifier,
                                                     int resetInDays) = 0;
    // The localized "RESETS_IN" text with that time, coloured unless the colour is all zero;
    // empty when never bought.
    virtual std::string GetRemainingTimeString(const std::string& identifier, int resetInDays,
                                               engine::Color timeColor) = 0;
    // True while no boundary of the period has passed since the recorded purchase; false when
    // never bought.
    virtual bool PurchaseTimeIsNotReset(const std::string& identifier, int resetInDays) = 0;
};

}  // namespace game
