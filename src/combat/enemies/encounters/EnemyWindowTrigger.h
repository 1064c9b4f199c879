#pragma once

#include <string>

#include "combat/enemies/encounters/EnemyEncounterBase.h"
#include "engine/animation/ClipTransition.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace game {

// An enemy that jumps in through an opening when its activator fires: an arc from
// `enemyStartPosition` to `landingDistance` short of `enemyEndPosition`, a short move onto it,
// then its land clip; it fights once landed.
class EnemyWindowTrigger : public EnemyEncounterBase {
public:
    // A box, as scene files can name it by id.
    engine::Ref<engine::BoxCollider> endPositionCollider;
    engine::ClipTransition enemyJumpAnimation;
    engine::ClipTransition enemyLandAnimation;
    float landDuration = 0.7F;
    float landingDistance = 1.5F;
    float jumpDurationMultiplier = 2.0F;
    float jumpHeight = 2.5F;

    static void Describe(engine::Schema<EnemyWindowTrigger>& s);

    // The running jump; inactive before and after it.
    const engine::Sequence& JumpSequence() const { return jumpSequence_; }

protected:
    void OnDestroy() override;
    std::string MissingPart() const override;
    void SpawnEnemy() override;
    void StartEncounterAnimation() override;

private:
    engine::Task<void> SpawnAndJump();
    void PlayLandAnimation();
    void LandAnimationFinished();
    void SetEndColliderEnabled(bool value);

    engine::Sequence jumpSequence_;
};

}  // namespace game
