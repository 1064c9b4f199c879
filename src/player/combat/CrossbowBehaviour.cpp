/*
 * Swaps one renderer's mesh in answer to the weapon visual's events. It keeps no record of being
 * loaded, so the last event raised decides which mesh shows.
 */
#include "player/combat/CrossbowBehaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "player/combat/CombatWeaponVisual.h"

namespace game {

void CrossbowBehaviour::Describe(engine::Schema<CrossbowBehaviour>& s) {
    s.Field("targetMeshFilter", &CrossbowBehaviour::targetMeshFilter);
    s.Field("loadedCrossbowMesh", &CrossbowBehaviour::loadedCrossbowMesh);
    s.Field("unloadedCrossbowMesh", &CrossbowBehaviour::unloadedCrossbowMesh);
}

// Takes the events of the visual found beside it; without one, no event can change the mesh and
// only the error is logged.
void CrossbowBehaviour::Awake() {
    auto* visual = GetComponent<CombatWeaponVisual>();
    if (visual == nullptr) {
        engine::log::Error("[CrossbowBehaviour] " + gameObject()->Name() +
                           " has no weapon visual: its bolt never changes");
        return;
    }
    visualEvents_.Add(visual->OnShoot, [this] { Shoot(); });
    visualEvents_.Add(visual->OnReload, [this] { Reload(); });
    visualEvents_.Add(visual->OnResetSlide, [this] { Reload(); });
}

void CrossbowBehaviour::Show(const engine::AssetRef<engine::Mesh>& mesh) {
    if (engine::MeshRenderer* target = targetMeshFilter.Get()) {
        target->SetSharedMesh(mesh.Shared());
    }
}

}  // namespace game
