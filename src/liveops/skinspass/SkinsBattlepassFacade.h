/*
 * Gathers the skins battle pass's services behind one object, so a caller takes the facade and
 * asks it for the part it needs. Four of the parts are services built elsewhere and held by
 * reference; the accessors hand out those same objects and add no logic of their own.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "liveops/SkinsBattlepassScreens.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"

namespace game {

// The skins battle pass as the rest of the game sees it.
class SkinsBattlepassFacade final : public ISkinsBattlepass {
public:
    using Deps = engine::Deps<ISkinsBattlepassPageService, ISkinsBattlepassLevelRewardService,
                              ISkinsBattlepassCalculatorService, ISkinsBattlepassPageRewardService>;
    using Contracts = engine::Contracts<ISkinsBattlepass, ISkinsBattlepassFacade>;
    SkinsBattlepassFacade(ISkinsBattlepassPageService& page,
                          ISkinsBattlepassLevelRewardService& levelReward,
                          ISkinsBattlepassCalculatorService& calculator,
                          ISkinsBattlepassPageRewardService& pageReward)
        : page_(page),
          levelReward_(levelReward),
          calculator_(calculator),
          pageReward_(pageReward) {}

    ISkinsBattlepassPageService& Page() override { return page_; }
    ISkinsBattlepassLevelRewardService& LevelReward() override { return levelReward_; }
    ISkinsBattlepassCalculatorService& Calculator() override { return calculator_; }
    ISkinsBattlepassPageRewardService& PageReward() override { return pageReward_; }
    ISkinsBattlepassScreens& Screens() override { return screens_; }

private:
    // Held by reference, so these four services must outlive the facade.
    ISkinsBattlepassPageService& page_;
    ISkinsBattlepassLevelRewardService& levelReward_;
    ISkinsBattlepassCalculatorService& calculator_;
    ISkinsBattlepassPageRewardService& pageReward_;
    // Owned by value, unlike the services above: it is created with the facade, and a reference
    // from Screens() is valid no longer than the facade itself.
    SkinsBattlepassScreens screens_;
};

}  // namespace game
