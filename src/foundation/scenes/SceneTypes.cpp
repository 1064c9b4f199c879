#include "foundation/scenes/SceneTypes.h"

#include "foundation/graphics/PoorCpuMaterialSwaper.h"
#include "foundation/graphics/SceneShaders.h"
#include "foundation/scenes/Intro.h"
#include "foundation/scenes/Scene.h"
#include "foundation/scenes/SceneKinds.h"

// A scene's light is placed with its range; its direction is its object's rotation.
namespace engine {
void Describe(Schema<Light>& s) {
    s.Computed("range", &Light::Range, &Light::SetRange);
}
}  // namespace engine

namespace game {

void RegisterSceneTypes(engine::TypeRegistry& types) {
    types.Register<engine::Light>("Light");
    types.Register<Scene>("Scene");
    types.Register<Intro>("Intro");
    types.Register<TutorialZoneScene>("TutorialZoneScene");
    types.Register<ExpeditionScene>("ExpeditionScene");
    types.Register<ZombieNestScene>("ZombieNestScene");
    types.Register<PoorCpuMaterialSwaper>("PoorCpuMaterialSwaper");
    RegisterSceneShaders();
}

}  // namespace game
