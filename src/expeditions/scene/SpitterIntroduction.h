#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/math/Vector3.h"
#include "expeditions/scene/NewEnemyIntroduction.h"

namespace game {

// Shows the spitter: hidden until the player arrives, it spits at `spitPoint` on its scripted
// tree while the player turns and recoils; 1942 + 4500 ms of game time later it is an ordinary
// enemy that stays in the level. The joystick is closed for the whole scene.
class SpitterIntroduction final : public NewEnemyIntroduction {
public:
    static constexpr const char* kSpitPositionVariable = "SpitPosition";
    static constexpr float kSpitWaitSeconds = 1.942F;
    static constexpr float kScaredWaitSeconds = 4.5F;

    engine::Ref<engine::Transform> spitterSpawnPoint;
    engine::Ref<engine::Transform> spitPoint;
    engine::AssetRef<engine::behaviour::BehaviourTree> spitterIntroEnemyBehavior;
    engine::ClipTransition playerScaredAnimation;
    engine::Vector3 scaredPlayerRotation;  // Euler angles in degrees

    static void Describe(engine::Schema<SpitterIntroduction>& s);

protected:
    void Start() override;

private:
    engine::Task<void> Initialize();
    engine::Task<void> Introduction() override;
    engine::Task<void> TurnPlayer();
    void PrepareScriptedTree(engine::behaviour::BehaviourTreeComponent& tree) override;
    void ReleaseSceneParts() override;
    void SetJoystickOpen(bool open);

    bool started_ = false;
};

}  // namespace game
