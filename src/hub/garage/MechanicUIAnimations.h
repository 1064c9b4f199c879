/*
 * Declares the component that plays the garage mechanic's clips, with the clips set as schema
 * fields and the services injected. Its subscription and its delayed return to idle live between
 * enabling and disabling.
 */
#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace game {

class IGarageObjectivesService;
class ISounds;

// The mechanic in the garage screen: idles, and cheers (with its sound) at every claim before
// going back to idling.
class MechanicUIAnimations final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition idleAnimationClip;
    engine::ClipTransition claimAnimationClip;

    static void Describe(engine::Schema<MechanicUIAnimations>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IGarageObjectivesService& garageObjectives, ISounds& sounds);

    void OnObjectiveClaimed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayIdle();

    // Stays null until Construct runs; OnEnable takes that as the sign to do nothing.
    IGarageObjectivesService* garageObjectives_ = nullptr;
    ISounds* sounds_ = nullptr;
    engine::ScopedSubscription claimed_;
    // Holds at most one pending return, because a new claim kills the old one before storing its
    // own.
    engine::Tween backToIdle_;
};

}  // namespace game
