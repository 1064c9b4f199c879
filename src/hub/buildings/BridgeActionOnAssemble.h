#pragma once

#include <optional>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class ISaveDataService;
class RepairableBuildingBehaviour;

// The bridge to the expeditions: once its building is claimed the expeditions record says so,
// the bridge plays its fixed clip and then idles; a bridge claimed earlier only idles.
class BridgeActionOnAssemble : public engine::Component, public engine::IInjectable {
public:
    static constexpr float ANIMATION_FINISH_DELAY = 0.5F;  // seconds

    engine::Ref<engine::ParticleSystem> assembledEffect;
    engine::Ref<RepairableBuildingBehaviour> repairableBuilding;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition fixedAnimation;
    engine::ClipTransition idleAnimation;

    static void Describe(engine::Schema<BridgeActionOnAssemble>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService);

protected:
    void OnEnable() override;
    void OnDisable() override { listeners_.Clear(); }
    void Update() override;

private:
    void MarkClaimed();
    void OnAssembled();
    void PlayIdle();

    ISaveDataService* saveDataService_ = nullptr;
    std::optional<float> idleIn_;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
