#include "economy/EconomyProjectInstaller.h"

#include "config/IConfigsService.h"
#include "economy/PendingEconomyServices.h"
#include "economy/collecting/ResourceCollecting.h"
#include "economy/converters/ConverterFacade.h"
#include "economy/converters/ConverterFactory.h"
#include "economy/converters/ConvertersInstaller.h"
#include "economy/converters/IConverterBalance.h"
#include "economy/converters/IConverterFactory.h"
#include "economy/converters/IConvertersInfo.h"
#include "economy/loot/LootDropHolder.h"
#include "economy/resources/RewardService.h"
#include "engine/di/DiContainer.h"
#include "foundation/scenes/InstantiatorProvider.h"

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

void EconomyProjectInstaller::BindConverters(engine::DiContainer& container) {
    container.BindInterfacesTo<ConverterFacade>()
        .FromSubContainerResolve<ConvertersInstaller>()
        .NonLazy();
}

void EconomyProjectInstaller::BindConvertersFactory(engine::DiContainer& container) {
    container.BindInterfacesTo<ConverterFactory>();
}

}  // namespace game
