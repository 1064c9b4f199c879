/*
 * Puts one type, the diagnosis overlay, into the given registry by name.
 */
#include "flow/composition/ProjectTemplateTypes.h"

#include "debug/diagnosis/DiagnosisOverlay.h"

namespace game {

void RegisterProjectTemplateTypes(engine::TypeRegistry& types) {
    types.Register<DiagnosisOverlay>("DiagnosisOverlay");
}

}  // namespace game
