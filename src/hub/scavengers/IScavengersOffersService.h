#pragma once

namespace game {

// Whether the scavengers boost is owned, read from the shop record at each call.
class IScavengersOffersService {
public:
    virtual ~IScavengersOffersService();
    virtual bool IsBoostPurchased() = 0;
};

}  // namespace game
