#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/popups/ModularPopupHandler.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class ISceneService;

// Plays its particle effects, each switched on first, on the primary click.
class ModularPopupPlayEffect : public ModularPopupHandler {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> effectsToPlayOnClick;

    static void Describe(engine::Schema<ModularPopupPlayEffect>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISceneService& sceneService);

private:
    void PlayEffects();

    engine::ScopedSubscription click_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
