#include "foundation/scenes/SceneTypes.h"

#include "foundation/graphics/PoorCpuMaterialSwaper.h"
#include "foundation/scenes/Intro.h"
#include "foundation/scenes/Scene.h"
#include "foundation/scenes/SceneKinds.h"

namespace game {

void RegisterSceneTypes(engine::TypeRegistry& types) {
    types.Register<Scene>("Scene");
    types.Register<Intro>("Intro");
    types.Register<CampHubScene>("CampHubScene");
    types.Register<WendriksIslandHubScene>("WendriksIslandHubScene");
    types.Register<TutorialZoneScene>("TutorialZoneScene");
    types.Register<ExpeditionScene>("ExpeditionScene");
    types.Register<ZombieNestScene>("ZombieNestScene");
    types.Register<PoorCpuMaterialSwaper>("PoorCpuMaterialSwaper");
}

}  // namespace game
