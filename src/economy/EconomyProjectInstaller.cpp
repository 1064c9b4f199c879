#include "economy/EconomyProjectInstaller.h"

#include "economy/PendingEconomyServices.h"
#include "economy/collecting/ResourceCollecting.h"
#include "economy/loot/LootDropHolder.h"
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

void EconomyProjectInstaller::BindLootDropHolder(engine::DiContainer& container) {
    container.BindInterfacesTo<LootDropHolder>();
}

void EconomyProjectInstaller::BindResourceCollecting(engine::DiContainer& container) {
    container.BindInterfacesTo<ResourceCollecting>();
}

}  // namespace game
