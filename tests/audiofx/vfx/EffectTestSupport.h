#pragma once

#include <vector>

#include "audiofx/AudioFxTypes.h"
#include "audiofx/vfx/IEffectPool.h"
#include "audiofx/vfx/ParticleController.h"
#include "engine/scene/GameObject.h"
#include "engine/scenefile/Instantiate.h"

namespace game::vfx_test {

// The effect pool as the widget-pool work will build it: the first inactive copy with the
// template's id, else a new copy under the pool.
class TestEffectPool : public engine::Component, public IEffectPool {
public:
    ParticleController* Take(ParticleController& prefab) override {
        for (const engine::Ref<ParticleController>& copy : copies) {
            ParticleController* live = copy.Get();
            if (live != nullptr && live->id == prefab.id && !live->gameObject()->ActiveSelf()) {
                return live;
            }
        }
        engine::InstantiateOptions options;
        options.parent = transform();
        engine::GameObject* object = engine::Instantiate(*prefab.gameObject(), options);
        auto* copy = object != nullptr ? object->GetComponent<ParticleController>() : nullptr;
        copies.emplace_back(copy);
        return copy;
    }
    void Put(ParticleController& copy) override { copy.gameObject()->SetActive(false); }

    std::vector<engine::Ref<ParticleController>> copies;

protected:
    void Awake() override {
        RegisterAudioFxTypes();
        SceneInstance<IEffectPool>::Set(this);
    }
    void OnDestroy() override { SceneInstance<IEffectPool>::Clear(this); }
};

// A burst of 0.2 s of emission whose particles live 0.1 s (or as long as asked).
inline engine::ParticleMainSettings ShortBurst(bool loop = false, float duration = 0.2f,
                                               float lifetime = 0.1f) {
    engine::ParticleMainSettings main;
    main.duration = duration;
    main.loop = loop;
    main.startLifetime = engine::MinMaxValue::Constant(lifetime);
    main.startSpeed = engine::MinMaxValue::Constant(1.0f);
    return main;
}

}  // namespace game::vfx_test
