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
    ~TestEffectPool() override;
    ParticleController* Take(ParticleController& prefab) override;
    void Put(ParticleController& copy) override { copy.gameObject()->SetActive(false); }

    std::vector<engine::Ref<ParticleController>> copies;

protected:
    void Awake() override;
    void OnDestroy() override { SceneInstance<IEffectPool>::Clear(this); }
};

// A burst of 0.2 s of emission whose particles live 0.1 s (or as long as asked).
engine::ParticleMainSettings ShortBurst(bool loop = false, float duration = 0.2f,
                                        float lifetime = 0.1f);

}  // namespace game::vfx_test
