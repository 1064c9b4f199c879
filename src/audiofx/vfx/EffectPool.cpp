/*
 * Reuses particle effect copies through a static list. TakeShared looks for an inactive copy with
 * the template's id and instantiates one if there is none; PutShared frees a copy by deactivating
 * it, so the object's active flag is the whole record of use. Awake sets the parent for new
 * copies. A scene change or a destroyed pool empties the list, which forgets the copies without
 * destroying them.
 */
#include "audiofx/vfx/EffectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/Instantiate.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

std::vector<engine::Ref<ParticleController>>& EffectPool::Listed() {
    static std::vector<engine::Ref<ParticleController>> listed;
    return listed;
}

engine::Ref<engine::Transform>& EffectPool::Parent() {
    static engine::Ref<engine::Transform> parent;
    return parent;
}

void EffectPool::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &EffectPool::Construct);
}

void EffectPool::Construct(ISceneService& scene) {
    scene_ = &scene;
    sceneChange_ =
        scene.OnSceneChangeStarted().Subscribe(Watch(), [this] { OnSceneChangeStarted(); });
}

void EffectPool::Awake() {
    Parent() = transform();
    SceneInstance<IEffectPool>::Set(this);
}

void EffectPool::OnDestroy() {
    Listed().clear();
    SceneInstance<IEffectPool>::Clear(this);
}

// Heard once: the subscription ends here, and Construct would have to run again to renew it.
void EffectPool::OnSceneChangeStarted() {
    Listed().clear();
    scene_->OnSceneChangeStarted().Unsubscribe(sceneChange_);
    sceneChange_ = 0;
}

// A returned copy counts as free until its object is active, so activate it before the next take
// with the same id.
ParticleController* EffectPool::TakeShared(ParticleController& particleController) {
    for (const engine::Ref<ParticleController>& listed : Listed()) {
        ParticleController* copy = listed.Get();
        if (copy != nullptr && copy->id == particleController.id &&
            !copy->gameObject()->ActiveSelf()) {
            return copy;
        }
    }
    engine::InstantiateOptions options;
    options.parent = Parent().Get();
    if (options.parent == nullptr) {
        // Static, so the warning comes once per run, not once per scene.
        static bool warned = false;
        if (!warned) {
            warned = true;
            engine::log::Warning("[EffectPool] No effect pool in the scene; copies of " +
                                 particleController.Name() + " and others go to the scene root");
        }
    }
    engine::GameObject* object = engine::Instantiate(*particleController.gameObject(), options);
    auto* copy = object != nullptr ? object->GetComponent<ParticleController>() : nullptr;
    if (copy != nullptr) {
        Listed().emplace_back(copy);
    }
    return copy;
}

void EffectPool::PutShared(ParticleController& particleController) {
    particleController.gameObject()->SetActive(false);
}

// Duplicates are not checked: a controller added twice is listed twice, and Remove drops one
// entry.
void EffectPool::Add(ParticleController& particleController) {
    Listed().emplace_back(&particleController);
}

void EffectPool::Remove(ParticleController& particleController) {
    auto& listed = Listed();
    const auto found = std::find(listed.begin(), listed.end(),
                                 engine::Ref<ParticleController>(&particleController));
    if (found != listed.end()) {
        listed.erase(found);
    }
}

}  // namespace game
