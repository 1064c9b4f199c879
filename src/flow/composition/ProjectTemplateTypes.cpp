#include "flow/composition/ProjectTemplateTypes.h"

#include "debug/PendingDebugServices.h"

namespace game::pending {

// Stand-ins carry no fields; their templates place them as they are.
void Describe(engine::Schema<DiagnosisOverlay>&) {}

}  // namespace game::pending

namespace game {

void RegisterProjectTemplateTypes(engine::TypeRegistry& types) {
    types.Register<pending::DiagnosisOverlay>("DiagnosisOverlay");
}

}  // namespace game
