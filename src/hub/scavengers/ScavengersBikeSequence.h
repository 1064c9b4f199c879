#pragma once

#include <functional>

#include "config/records/NpcConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/frame/IUpdatable.h"

namespace game {

class INpcService;
class IScavengersFacade;
class ISceneService;
class IUIManager;
class IUpdateService;
class RepairableBuildingBehaviour;
class ScavengerNpc;
class ScavengersHugSequence;

// The scavengers' runs seen in the camp: closing their dialog with a run on walks the pair to
// the bike and rides out through the gates; six seconds before the end they ride back and walk
// to their seats. A hub loaded during a run starts with them away.
class ScavengersBikeSequence final : public engine::Component,
                                     public engine::IInjectable,
                                     public IUpdatable {
public:
    static constexpr double SCAVENGERS_ANIMATION_DELAY = 6.0;

    engine::Ref<ScavengerNpc> scavengerBoy;
    engine::Ref<ScavengerNpc> scavengerGirl;
    engine::Ref<engine::GameObject> bikeGirlModel;
    engine::Ref<engine::GameObject> bikeBoyModel;
    engine::Ref<engine::GameObject> bikeModel;
    engine::Ref<engine::AnimationPlayer> bikeAnimationPlayer;
    engine::Ref<engine::AnimationPlayer> gatesAnimationPlayer;
    engine::ClipTransition bikeFixed;
    engine::ClipTransition bikeIdle;
    engine::ClipTransition bikeDepartClip;
    engine::ClipTransition bikeArriveClip;
    engine::ClipTransition gatesOpen;
    engine::AssetRef<NpcConfig> npcConfig;
    engine::Ref<RepairableBuildingBehaviour> repairableBike;
    engine::Ref<ScavengersHugSequence> hugSequence;

    static void Describe(engine::Schema<ScavengersBikeSequence>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& scenes, IScavengersFacade& scavengers, INpcService& npcs,
                   IUpdateService& updates, IUIManager& uiManager);

    void Tick() override;
    int ScavengersInBike() const { return scavengersInBike_; }
    bool SequenceInProgress() const { return sequenceInProgress_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshState(bool playStateTransitionAnimation);
    void OnStartScavenge();
    void OnScavengerEnterBike();
    void StartReturn();
    void ReturnOver();
    void OnBikeInit();
    void OnBikeAssembled();
    bool Rescued();
    bool BothHeadForTheBike() const;
    // Runs `onEnd` when the clip ends; at once without player or clip.
    static void Play(const engine::Ref<engine::AnimationPlayer>& player,
                     const engine::ClipTransition& clip, std::function<void()> onEnd = {});

    IScavengersFacade* scavengers_ = nullptr;
    INpcService* npcs_ = nullptr;
    IUpdateService* updates_ = nullptr;
    bool registered_ = false;
    int scavengersInBike_ = 0;
    bool sequenceInProgress_ = false;
    bool isArrived_ = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
