#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace game {

enum class OfferTypeId : int;

// The sandwich offer's two weekly windows on the game's clock (UTC).
class ISandwichOfferTimeService {
public:
    virtual ~ISandwichOfferTimeService() = default;
    // Starts the window loop: one check now, then one at every window boundary.
    virtual void Initialize() = 0;
    virtual bool IsOfferActive() const = 0;
    // Raised at every check of the loop, whether or not the activity changed.
    virtual engine::Event<bool>& OnOfferActivityChanged() = 0;
    // Whole seconds to the running window's end; 0 while no window runs.
    virtual std::int64_t GetOfferSecondsLeft() = 0;
};

// The sandwich fields of the shop record. Changes stay in the cached record until the shop
// record is next saved.
class ISandwichOfferSaveService {
public:
    virtual ~ISandwichOfferSaveService() = default;
    virtual int GetLastShownOfferIndex() = 0;
    virtual std::int64_t GetLastOfferInitializationTime() = 0;
    virtual std::int64_t GetLastOfferDuration() = 0;
    virtual void SetShownOfferIndex(int index) = 0;
    virtual void SetLastOfferInitializationTime(std::int64_t unixSeconds) = 0;
    virtual void SetLastOfferDuration(std::int64_t seconds) = 0;
    virtual void SetScrollFromBottomToTopShown(bool shown) = 0;
    virtual bool IsScrollFromBottomToTopShown() = 0;
};

// Which sandwich kind the running window sells, rotating through the remote order.
class ISandwichOfferTypeService {
public:
    virtual ~ISandwichOfferTypeService() = default;
    // Unknown while no window runs or no kind is unlocked.
    virtual OfferTypeId CurrentOfferTypeId() const = 0;
    virtual void CheckForOfferTypeSwitch() = 0;
    // Raised when a new kind is chosen, with the kind that was current until then.
    virtual engine::Event<OfferTypeId>& OnOfferTypeChanged() = 0;
};

// Clears the ladder at every change of kind; it has no operations of its own.
class ISandwichOfferResetService {
public:
    virtual ~ISandwichOfferResetService() = default;
};

// Shows the current sandwich kind through the offer facade.
class IShowSandwichOfferCommand {
public:
    virtual ~IShowSandwichOfferCommand() = default;
    virtual void Execute() = 0;
};

}  // namespace game
