#pragma once

#include <vector>

#include "audiofx/vfx/IEffectPool.h"
#include "audiofx/vfx/ParticleController.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class ISceneService;

// The scene's copies of particle effects, found by the template's id. One list serves every
// pool component; it holds weak handles, since the copies die with their scene, and is
// emptied when a scene change starts or a pool component goes. New copies go under the last
// pool that woke, or under the scene root (with one warning) while none lives.
class EffectPool final : public engine::Component, public IEffectPool, public engine::IInjectable {
public:
    static void Describe(engine::Schema<EffectPool>&) {}

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISceneService& scene);

    // The first inactive copy with the template's id, returned still inactive; the caller
    // plays it.
    ParticleController* Take(ParticleController& particleController) override {
        return TakeShared(particleController);
    }
    void Put(ParticleController& particleController) override { PutShared(particleController); }

    static ParticleController* TakeShared(ParticleController& particleController);
    static void PutShared(ParticleController& particleController);
    static void Add(ParticleController& particleController);
    static void Remove(ParticleController& particleController);
    // Copies listed, live or not; for diagnostics and tests.
    static std::size_t ListedCount() { return Listed().size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::vector<engine::Ref<ParticleController>>& Listed();
    static engine::Ref<engine::Transform>& Parent();
    void OnSceneChangeStarted();

    ISceneService* scene_ = nullptr;
    engine::SubscriptionId sceneChange_ = 0;
};

}  // namespace game
