#pragma once

#include <vector>

#include "combat/bosses/BossIntroduction.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/contracts/audiofx/IParticleEffect.h"

namespace game {

class ILightService;

// The movie-studio arena's introduction: the player's entry also knocks the studio door open,
// first with a punch, then with a blow that frees it to fall, while the boss is revealed.
class MovieStudioBossIntroduction final : public BossIntroduction {
public:
    float delayBeforeTweenHit = 0.0F;
    float delayBeforeForceHit = 0.0F;
    float tweenDuration = 0.0F;
    engine::Vector3 tweenPunchValue;
    engine::AnimationCurve tweenCurve{{{0.0F, 0.0F, 1.0F, 1.0F}, {1.0F, 1.0F, 1.0F, 1.0F}}};
    engine::Ref<engine::Rigidbody> doorRigidbody;
    engine::Vector3 forcePositionOffset;
    engine::Vector3 dropForce;
    std::vector<engine::Vector3> torqueOptions;
    engine::Ref<IParticleEffect> particleController;

    static void Describe(engine::Schema<MovieStudioBossIntroduction>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILightService& lightService);

    engine::Transform* DoorTransform() const;

protected:
    void Awake() override;
    void OnTriggered() override;

private:
    engine::Task<void> PlayDoorHitSequence();
    void PlayDust(bool restart) const;
    void HitDoorWithTween();
    void HitDoorWithForce();

    ILightService* lightService_ = nullptr;
};

}  // namespace game
