#pragma once

#include <vector>

#include "engine/di/Declarations.h"
#include "player/skins/ISkinsFacade.h"

namespace game {

class IFeatureUnlocks;
class ISkinsBattlepassFacade;
class ITimeService;

// Rebuilt each time the shop opens; nothing of it is saved.
class SkinsOfferService final : public ISkinsOfferService {
public:
    using Deps =
        engine::Deps<ITimeService, IConfigsService, ISkinsBattlepassFacade, IFeatureUnlocks>;
    using Contracts = engine::Contracts<ISkinsOfferService>;

    SkinsOfferService(ITimeService& timeService, IConfigsService& configsService,
                      ISkinsBattlepassFacade& skinsBattlepassFacade,
                      IFeatureUnlocks& featureUnlockService)
        : timeService_(timeService),
          configsService_(configsService),
          skinsBattlepassFacade_(skinsBattlepassFacade),
          featureUnlockService_(featureUnlockService) {}

    void RollCurrentSkinConfig() override;
    // The next offered skin, wrapping; one no longer offered leads back to the first.
    void RefreshCurrentSkinConfig() override;
    // The skins whose page is open and which are not claimed yet, in skin order.
    void RefreshLockedSkins() override;
    bool IsNoAvailableSkins() const override { return skinConfigs_.empty(); }
    bool CanBeDisplayed(int skinPreviews) override;
    ConfigPtr<SkinConfig> CurrentSkinConfig() const override { return currentSkinConfig_; }
    const std::vector<ConfigPtr<SkinConfig>>& SkinConfigs() const override { return skinConfigs_; }

private:
    ITimeService& timeService_;
    IConfigsService& configsService_;
    ISkinsBattlepassFacade& skinsBattlepassFacade_;
    IFeatureUnlocks& featureUnlockService_;
    std::vector<ConfigPtr<SkinConfig>> skinConfigs_;
    ConfigPtr<SkinConfig> currentSkinConfig_;
};

}  // namespace game
