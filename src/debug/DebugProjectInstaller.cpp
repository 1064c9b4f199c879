/*
 * Binds the diagnosis service and its repository by their interfaces, so that users need not name
 * the concrete classes.
 */
#include "debug/DebugProjectInstaller.h"

#include "debug/diagnosis/DiagnosisRepository.h"
#include "debug/diagnosis/DiagnosisService.h"
#include "engine/di/DiContainer.h"

namespace game {

void DebugProjectInstaller::BindDiagnosis(engine::DiContainer& container) {
    container.BindInterfacesTo<DiagnosisService>();
    container.BindInterfacesTo<DiagnosisRepository>();
}

}  // namespace game
