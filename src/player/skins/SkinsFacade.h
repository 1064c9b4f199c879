/*
 * Gives callers one object through which to reach the unlock and offer services; it holds both by
 * reference and owns neither, so both have to outlive it.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "player/skins/ISkinsFacade.h"

namespace game {

class SkinsFacade final : public ISkinsFacade {
public:
    using Deps = engine::Deps<ISkinsUnlockService, ISkinsOfferService>;
    using Contracts = engine::Contracts<ISkinsFacade>;

    SkinsFacade(ISkinsUnlockService& unlock, ISkinsOfferService& offer)
        : unlock_(unlock), offer_(offer) {}

    ISkinsUnlockService& Unlock() override { return unlock_; }
    ISkinsOfferService& Offer() override { return offer_; }

private:
    ISkinsUnlockService& unlock_;
    ISkinsOfferService& offer_;
};

}  // namespace game
