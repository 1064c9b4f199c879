#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/render/Texture.h"
#include "expeditions/scene/NewEnemyIntroduction.h"

namespace engine {
class AnimationPlayer;
}  // namespace engine

namespace game {

// Shows the exploder: a zombie eats while a scripted exploder acts on its own tree; once that
// exploder is dead and 2500 ms of game time have passed, a real exploder wearing the eating
// zombie's skin takes the decoration's place.
class ExploderIntroduction final : public NewEnemyIntroduction {
public:
    static constexpr float kReplaceWaitSeconds = 2.5F;

    engine::Ref<engine::Transform> exploderSpawnPoint;
    engine::AssetRef<engine::behaviour::BehaviourTree> explodingEnemyBehavior;
    engine::ClipTransition eatingClip;
    engine::Ref<engine::AnimationPlayer> eatingZombie;
    engine::Ref<engine::Transform> eatingExploderSpawnPoint;
    engine::AssetRef<engine::Texture> eatingZombieTexture;

    static void Describe(engine::Schema<ExploderIntroduction>& s);

    // The exploder that replaced the eating zombie; none before.
    ActorEnemy* EatingExploder() const { return eatingExploder_.Get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task<void> Introduction() override;
    engine::Task<ActorEnemy*> ReplaceEatingZombie();
    void LogReplaced(double secondsAfterDeath) const;
    void ReleaseSceneParts() override;

    engine::Ref<ActorEnemy> eatingExploder_;
};

}  // namespace game
