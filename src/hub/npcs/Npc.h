#pragma once

#include <cstdint>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/PathFollower.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/INpcView.h"
#include "hub/npcs/NpcBubble.h"

namespace engine {
class AnimationClip;
}

namespace game {

class SpeechBubble;
class IUIManager;
class NpcAnimations;
class NpcHubAnimations;

// A walking NPC: a path agent whose locomotion blend follows its speed. It runs to a place on
// the frame after it is asked, optionally under a run-away icon, and reports its arrival once
// per run.
class Npc : public engine::PathFollower, public INpcView, public engine::IInjectable {
public:
    static constexpr int kIdleSlot = 0;
    static constexpr int kMoveSlot = 2;

    engine::Ref<NpcAnimations> animations;  // set in the template
    engine::LinearMixerTransition npcLocomotion;
    engine::AssetRef<engine::Sprite> runAwayImage;  // optional
    float distanceToPlayerToDisplay = 0.0F;

    static void Describe(engine::Schema<Npc>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

    void Init(const NpcConfig& config) override;
    void StartLocomotionAnimation() override { PlayLocomotion(); }
    const NpcConfig* Config() const { return config_; }
    NpcHubAnimations* HubAnimations() const;

    void PlayLocomotion();
    void RunToSafety(const engine::Vector3& savePosition, bool showIcon);
    // Lets the agent report the end of a next path; the run's own report stays as it is.
    void ResetTargetReached() { ClearReachedEndOfPath(); }
    void OverrideLocomotionIdleAnimation(const engine::AssetRef<engine::AnimationClip>& clip) {
        AssignLocomotionAnimation(clip, kIdleSlot);
    }
    void OverrideLocomotionMoveAnimation(const engine::AssetRef<engine::AnimationClip>& clip) {
        AssignLocomotionAnimation(clip, kMoveSlot);
    }
    // An index outside the blend's clips changes nothing.
    void AssignLocomotionAnimation(const engine::AssetRef<engine::AnimationClip>& clip, int index);

    engine::Event<>& OnDestinationReached() { return destinationReached_; }
    bool TargetReached() const { return targetReached_; }
    SpeechBubble* CachedBubble() const { return cachedBubble_.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowRunAwayBubble();
    void HandleTargetReached();

    IUIManager* uiManager_ = nullptr;
    const NpcConfig* config_ = nullptr;
    NpcBubble cachedBubble_;
    bool targetReached_ = false;
    bool runPending_ = false;
    std::int64_t runRequestFrame_ = 0;
    engine::Vector3 runTarget_;
    engine::Event<> destinationReached_;
    engine::ScopedSubscription agentArrival_;
};

}  // namespace game
