#pragma once

namespace game {

class IOfferInfoService;
class IOfferSaveService;
class IOffersTimeService;

// The offer facade's three services, for the offer widgets that read counts and times.
class IOfferServices {
public:
    virtual ~IOfferServices() = default;
    virtual IOffersTimeService& Time() = 0;
    virtual IOfferSaveService& Saves() = 0;
    virtual IOfferInfoService& Info() = 0;
};

}  // namespace game
