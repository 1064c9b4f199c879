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

class IInventory;

// The merchant's figure in its screen: idles, and plays its claim clip whenever coins come in
// (in real time, so a paused game still shows it) before idling again.
class MerchantUIAnimations final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition idleAnimationClip;
    engine::ClipTransition claimAnimationClip;

    static void Describe(engine::Schema<MerchantUIAnimations>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory);

    bool Claiming() const { return claiming_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayIdle();
    void PlayClaim();

    IInventory* inventory_ = nullptr;
    bool claiming_ = false;
    engine::ScopedSubscription resourceAdded_;
    engine::Tween backToIdle_;
};

}  // namespace game
