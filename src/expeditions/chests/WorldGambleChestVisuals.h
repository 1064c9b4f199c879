#pragma once

#include <vector>

#include "config/records/WorldGambleChestTypeId.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class AnimationPlayer;
class ParticleSystem;
}  // namespace engine

namespace game {

// The look of one gamble-chest colour, on its own template: each presentation plays one clip
// and sets the effects of the chest's phases.
class WorldGambleChestVisuals : public engine::Component {
public:
    using Effects = std::vector<engine::Ref<engine::ParticleSystem>>;

    engine::Ref<engine::AnimationPlayer> animancer;
    engine::ClipTransition appearAnimation;
    engine::ClipTransition openingInProgressAnimation;
    engine::ClipTransition idleAnimation;
    engine::ClipTransition openAnimation;
    Effects openedVfx;
    Effects readyToOpenVFX;
    Effects openingInProgressVfx;
    Effects closedVfx;

    static void Describe(engine::Schema<WorldGambleChestVisuals>& s);

    void Setup(WorldGambleChestTypeId typeId) { typeId_ = typeId; }
    WorldGambleChestTypeId TypeId() const { return typeId_; }

    void PlayAppear();
    void PlayReadyToOpen();
    void PlayOpen();

private:
    void PlayClip(const engine::ClipTransition& clip);

    WorldGambleChestTypeId typeId_ = WorldGambleChestTypeId::Unknown;
};

}  // namespace game
