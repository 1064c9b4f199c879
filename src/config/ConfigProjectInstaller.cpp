/*
 * Binds the time, configuration and CSV services to their interfaces, one function for each group;
 * the functions keep no state and only add to the container they are given, so the order of calls
 * is the binding order.
 */
#include "config/ConfigProjectInstaller.h"

#include "config/ConfigsService.h"
#include "config/localization/CSVService.h"
#include "config/time/DebugTimeService.h"
#include "config/time/TimeService.h"
#include "engine/di/DiContainer.h"

namespace game {

void ConfigProjectInstaller::BindTime(engine::DiContainer& container) {
    container.BindInterfacesTo<TimeService>();
    container.BindInterfacesTo<DebugTimeService>();
}

void ConfigProjectInstaller::BindConfigs(engine::DiContainer& container) {
    container.BindInterfacesTo<ConfigsService>();
}

void ConfigProjectInstaller::BindCsv(engine::DiContainer& container) {
    container.BindInterfacesTo<CSVService>();
}

}  // namespace game
