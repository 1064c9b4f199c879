#pragma once

#include "config/remote/OfferTypeId.h"

namespace game {

// An offer class that only names the kind its base serves.
template <typename Base, int Kind>
class OfferOfKind final : public Base {
public:
    using Base::Base;
    OfferTypeId OfferType() const override { return static_cast<OfferTypeId>(Kind); }
};

}  // namespace game
