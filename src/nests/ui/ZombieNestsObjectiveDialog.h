#pragma once

#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/nests/IMutagenFlightTarget.h"
#include "ui/core/Dialog.h"

namespace game {

class Button;
class ICameraPans;
class IConfigsService;
class IPlayerGameplayFacade;
class IZombieNestsCoreFacade;
class IZombieNestsGameplayServices;
class ProgressBar;

// The nest run's objective panel: the level's mutagen collected over its total, the gauge
// collected mutagen flies to, a tap that shows the nearest barrel, the completion clip the
// finisher waits for and, after a won run's result was closed, the way out.
class ZombieNestsObjectiveDialog final : public Dialog, public IMutagenFlightTarget {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> mutagenFlightTarget;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<Button> button;
    engine::Ref<engine::GameObject> mutagenVFX;
    engine::Ref<Button> leaveButton;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition mutagenCollectedAnimation;
    engine::ClipTransition objectiveCompleteAnimation;
    engine::ClipTransition objectiveCompleteIdleAnimation;
    std::string objectiveCompleteSound;
    std::string mutagenCollectSound;

    static void Describe(engine::Schema<ZombieNestsObjectiveDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Dialog::Construct;
    void Construct(IZombieNestsCoreFacade& core, IZombieNestsGameplayServices& gameplay,
                   IPlayerGameplayFacade& playerGameplay, ICameraPans& cameraPans,
                   IConfigsService& configs);

    // The gauge's position at this moment; the dialog's own without one.
    engine::Vector3 MutagenFlightTarget() const override {
        const engine::Transform* target = mutagenFlightTarget.Get();
        return target != nullptr ? target->Position() : transform()->Position();
    }

    void ShowLeaveButton() { SetLeaveButtonShown(true); }
    void HideLeaveButton() { SetLeaveButtonShown(false); }

    // Plays the completion clip with its sound and waits its length in game time, so a slowed
    // game waits longer; the idle clip follows. Without a clip it completes at once.
    engine::Task<void> PlayObjectiveCompleteAnimation(engine::CancellationToken token);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }

private:
    void SetLeaveButtonShown(bool shown);
    void PlayClip(const engine::ClipTransition& clip);
    void PlaySound(const std::string& event);
    // Collected (capped at the total) over the total; false without the run's services.
    bool Progress(int& collected, int& total);
    void ShowProgress(bool animated);
    void HandleMutagenCollected();
    engine::Task<void> PanToClosestBarrel();
    engine::Task<void> OpenResult();

    IZombieNestsCoreFacade* core_ = nullptr;
    IZombieNestsGameplayServices* gameplay_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    ICameraPans* cameraPans_ = nullptr;
    IConfigsService* configs_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
