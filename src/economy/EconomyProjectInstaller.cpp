#include "economy/EconomyProjectInstaller.h"

#include "economy/PendingEconomyServices.h"
#include "economy/resources/RewardService.h"
#include "engine/di/DiContainer.h"

namespace game {

void EconomyProjectInstaller::BindRewards(engine::DiContainer& container) {
    container.BindInterfacesTo<RewardService>();
}

void EconomyProjectInstaller::BindTrading(engine::DiContainer& container) {
    container.Install<pending::TradingInstaller>();
}

void EconomyProjectInstaller::BindLootDrops(engine::DiContainer& container) {
    container.BindInterfacesTo<pending::LootDropService>();
}

}  // namespace game
