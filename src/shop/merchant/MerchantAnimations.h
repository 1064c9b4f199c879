#pragma once

#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace game {

class ICompletedObjectives;
class IMerchantShop;
class IUIManager;
class RepairableBuildingBehaviour;

// The merchant character in the camp: calls for help (help and help-idle in turn) until the
// player has investigated it, then idles; cheers once its observed building is assembled; and
// after sales plays its sold gesture once, when the merchant's screen closes.
class MerchantAnimations final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition idleAnimation;
    engine::ClipTransition soldAnimation;
    engine::ClipTransition cheerAnimation;
    engine::ClipTransition helpAnimation;
    engine::ClipTransition helpIdleAnimation;
    std::string investigateMerchantObjective;  // the objective's GUID
    engine::Ref<RepairableBuildingBehaviour> repairableBuildingToObserve;

    static void Describe(engine::Schema<MerchantAnimations>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IMerchantShop& merchantShop, IUIManager& uiManager,
                   ICompletedObjectives& completedObjectives);

    bool SoldAnimationPlaying() const { return soldAnimationPlaying_; }
    bool Helping() const { return !objectiveWasCompleted_; }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool ObjectiveCompleted() const;
    void Play(const engine::ClipTransition& clip);
    void StartIdle();
    void PlayHelp();
    void PlayHelpIdle();
    void SoldOnNextClose();
    void PlayOnce(const engine::ClipTransition& clip, bool sold);

    IMerchantShop* merchantShop_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ICompletedObjectives* objectives_ = nullptr;
    bool soldAnimationPlaying_ = false;
    bool objectiveWasCompleted_ = false;
    bool waitingForClose_ = false;
    engine::SubscriptionBag subscriptions_;
    // At most one: several sales in one visit give one gesture.
    engine::ScopedSubscription dialogClosed_;
    engine::Tween clipOver_;
};

}  // namespace game
