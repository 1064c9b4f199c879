/*
 * Adds one to the tool upgrade trigger whenever the harvest tool's level event fires. The event
 * brings no level, so a jump of several levels in one event still counts 1.
 */
#include "liveops/challenges/handlers/ChallengeToolUpgradeHandler.h"

#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"

namespace game {

ChallengeToolUpgradeHandler::ChallengeToolUpgradeHandler(IChallengesFacade& facade,
                                                         IHarvestToolUpgrade& tool) {
    levelUpdated_ = engine::ScopedSubscription(tool.OnToolLevelUpdated(), [&facade] {
        facade.IncreaseTrigger(ChallengeTrigger::Crondel_Tool_Upgrade, 1);
    });
}

}  // namespace game
