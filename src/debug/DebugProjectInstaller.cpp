#include "debug/DebugProjectInstaller.h"

#include "debug/DiagnosisService.h"
#include "debug/PendingDebugServices.h"
#include "engine/di/DiContainer.h"

namespace game {

void DebugProjectInstaller::BindDiagnosis(engine::DiContainer& container) {
    container.BindInterfacesTo<DiagnosisService>();
    container.BindInterfacesTo<pending::DiagnosisRepository>();
}

}  // namespace game
