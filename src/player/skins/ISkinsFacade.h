#pragma once

#include <vector>

#include "config/IConfigsService.h"
#include "config/balance/SkinTypeId.h"

namespace game {

class SkinConfig;

// Whether a skin may be worn.
class ISkinsUnlockService {
public:
    virtual ~ISkinsUnlockService() = default;
    virtual bool CanBeEquipped(SkinTypeId skin) = 0;
};

// The skins the shop's offer cycles through: those the player can work towards now.
class ISkinsOfferService {
public:
    virtual ~ISkinsOfferService() = default;
    // Both need a non-empty list.
    virtual void RollCurrentSkinConfig() = 0;
    virtual void RefreshCurrentSkinConfig() = 0;
    virtual void RefreshLockedSkins() = 0;
    virtual bool IsNoAvailableSkins() const = 0;
    virtual bool CanBeDisplayed(int skinPreviews) = 0;
    virtual ConfigPtr<SkinConfig> CurrentSkinConfig() const = 0;
    virtual const std::vector<ConfigPtr<SkinConfig>>& SkinConfigs() const = 0;
};

class ISkinsFacade {
public:
    virtual ~ISkinsFacade() = default;
    virtual ISkinsUnlockService& Unlock() = 0;
    virtual ISkinsOfferService& Offer() = 0;
};

}  // namespace game
