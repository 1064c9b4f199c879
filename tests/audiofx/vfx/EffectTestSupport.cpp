/*
 * Backs effect tests with a pool that is reachable through SceneInstance from Awake on, and with
 * settings for short particle bursts. The list of copies links one take to the next: a copy counts
 * as free as soon as its object is inactive, whoever switched it off.
 */
#include "audiofx/vfx/EffectTestSupport.h"

namespace game::vfx_test {

TestEffectPool::~TestEffectPool() = default;

ParticleController* TestEffectPool::Take(ParticleController& prefab) {
    for (const engine::Ref<ParticleController>& copy : copies) {
        ParticleController* live = copy.Get();
        // A destroyed copy stays in the list and reads as null, so it is skipped before its id is
        // touched. The null entry left by a failed instantiation is passed over in the same way.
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

void TestEffectPool::Awake() {
    RegisterAudioFxTypes();
    SceneInstance<IEffectPool>::Set(this);
}

engine::ParticleMainSettings ShortBurst(bool loop, float duration, float lifetime) {
    engine::ParticleMainSettings main;
    main.duration = duration;
    main.loop = loop;
    main.startLifetime = engine::MinMaxValue::Constant(lifetime);
    main.startSpeed = engine::MinMaxValue::Constant(1.0f);
    return main;
}

}  // namespace game::vfx_test
