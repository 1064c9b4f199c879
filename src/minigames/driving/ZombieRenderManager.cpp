/*
 * Switches each zombie group on or off every fixed step by its horizontal distance from the game
 * camera. Without a camera the groups keep their last state, and a reference that resolves to
 * nothing is skipped.
 */
#include "minigames/driving/ZombieRenderManager.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"

namespace game {

void ZombieRenderManager::Describe(engine::Schema<ZombieRenderManager>& s) {
    s.Field("distanceToRender", &ZombieRenderManager::distanceToRender);
    s.Field("zombieGroups", &ZombieRenderManager::zombieGroups);
}

void ZombieRenderManager::FixedUpdate() {
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    if (camera == nullptr) {
        return;
    }
    const engine::Vector3 eye = camera->Rig().Position();
    for (const engine::Ref<engine::GameObject>& group : zombieGroups) {
        if (engine::GameObject* shown = group.Get()) {
            const engine::Vector3 at = shown->transform()->Position();
            // Height is ignored. Offsets of 21 and 28 give exactly 35, which the strict comparison
            // below hides at the default distance.
            const float ground = std::hypot(at.x - eye.x, at.z - eye.z);
            shown->SetActive(ground < distanceToRender);
        }
    }
}

}  // namespace game
