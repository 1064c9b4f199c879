#include "flow/composition/ProjectTemplateTypes.h"

#include "audiofx/PendingAudioFxServices.h"
#include "debug/PendingDebugServices.h"

namespace game::pending {

// Stand-ins carry no fields; their templates place them as they are.
void Describe(engine::Schema<DiagnosisOverlay>&) {}
void Describe(engine::Schema<Sounds>&) {}

}  // namespace game::pending

namespace game {

void RegisterProjectTemplateTypes(engine::TypeRegistry& types) {
    types.Register<pending::DiagnosisOverlay>("DiagnosisOverlay");
    types.Register<pending::Sounds>("Sounds");
}

}  // namespace game
