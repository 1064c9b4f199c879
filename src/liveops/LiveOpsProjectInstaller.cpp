#include "liveops/LiveOpsProjectInstaller.h"

#include "engine/di/DiContainer.h"
#include "liveops/PendingLiveOpsServices.h"

namespace game {

void LiveOpsProjectInstaller::BindChallenges(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::ChallengesFacade>();
    container.BindInterfacesTo<pending::ChallengeFactory>();
}

void LiveOpsProjectInstaller::BindBattlepass(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::BattlepassService>();
}

void LiveOpsProjectInstaller::BindPerks(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::PerkService>();
}

void LiveOpsProjectInstaller::BindSkinsBattlepass(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::SkinsBattlepassFacade>()
        .FromSubContainerResolve<pending::SkinsBattlepassInstaller>()
        .NonLazy();
}

void LiveOpsProjectInstaller::BindPremium(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::PremiumFacade>()
        .FromSubContainerResolve<pending::PremiumInstaller>()
        .NonLazy();
}

void LiveOpsProjectInstaller::BindFeatureUnlocks(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::FeatureUnlockService>();
}

void LiveOpsProjectInstaller::BindRaceEvent(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::RaceEventFacade>()
        .FromSubContainerResolve<pending::RaceEventInstaller>()
        .NonLazy();
    container.BindInterfacesTo<pending::ShowRaceEventOfferCommand>();
}

void LiveOpsProjectInstaller::BindBoosts(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::BoostsService>();
}

}  // namespace game
