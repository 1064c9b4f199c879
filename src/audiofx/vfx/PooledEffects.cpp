/*
 * Plays effects by address, returning a handle at once while a detached task finds or loads the
 * model and starts the copy. Several plays of one address can wait on the load together, so
 * AddModel checks again what PlayCopy checked before the wait.
 */
#include "audiofx/vfx/PooledEffects.h"

#include "audiofx/vfx/ParticleController.h"
#include "audiofx/vfx/PlayingEffect.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

std::shared_ptr<IPlayingEffect> PooledEffects::PlayPooled(std::string address,
                                                          engine::Vector3 position,
                                                          engine::Transform* follow) {
    // Shared with the task, so the handle outlives a caller that drops it during the load, and a
    // caller that stops it early is heeded by Start.
    auto playing = std::make_shared<PlayingEffect>(follow);
    PlayCopy(lifetime_.Watch(), this, std::move(address), position, playing).Forget();
    return playing;
}

engine::Task<void> PooledEffects::PlayCopy(engine::LifetimeWatch alive, PooledEffects* effects,
                                           std::string address, engine::Vector3 position,
                                           std::shared_ptr<PlayingEffect> playing) {
    if (effects->unplayable_.contains(address)) {
        co_return;
    }
    ParticleController* model = effects->LiveModel(address);
    if (model == nullptr) {
        const auto prefab = co_await effects->templates_.LoadPrefab(address);
        // The service may be gone after the wait, so the watch must be tested before `effects` is
        // used again. A failed load is not remembered, and the next play tries once more.
        if (alive.Expired() || prefab == nullptr) {
            co_return;
        }
        model = effects->AddModel(address, *prefab);
    }
    if (model != nullptr) {
        playing->Start(*model, position);
    }
}

ParticleController* PooledEffects::LiveModel(const std::string& address) const {
    // A model destroyed with its scene leaves its entry behind, reading null; the next play loads
    // again and AddModel overwrites the entry.
    const auto found = models_.find(address);
    return found != models_.end() ? found->second.Get() : nullptr;
}

ParticleController* PooledEffects::AddModel(const std::string& address,
                                            const engine::Template& prefab) {
    if (ParticleController* loaded = LiveModel(address)) {
        return loaded;  // another play made it meanwhile
    }
    if (unplayable_.contains(address)) {
        return nullptr;  // another play found it unplayable meanwhile
    }
    engine::GameObject* object =
        assets_.Instantiate(prefab, engine::Vector3::zero, &holder_.Get("PooledEffects"));
    auto* model = object != nullptr ? object->GetComponent<ParticleController>() : nullptr;
    if (model == nullptr) {
        engine::log::Error("[PooledEffects] effect template " + address +
                           " has no particle controller; it plays nothing");
        unplayable_.insert(address);
        if (object != nullptr) {
            object->Destroy();
        }
        return nullptr;
    }
    // The model is only copied from, so it stays switched off.
    object->SetActive(false);
    if (model->id.empty()) {
        model->id = address;  // copies of different templates must not share a pool key
    }
    models_[address] = model;
    return model;
}

}  // namespace game
