#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/hub/IRepairDialogItems.h"
#include "objectives/hud/ObjectiveTimedJob.h"
#include "ui/core/Dialog.h"

namespace engine {
class AnimationPlayer;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Button;
class GameObjectPool;
class GuidanceEventsProvider;
class ObjectivePanelClicks;
class ICinematicEvents;
class ICinematicsService;
class IConfigsService;
class ICoroutineRunner;
class IGarageObjectivesService;
class IGarageProgressService;
class IHarvestToolUpgrade;
class IInputService;
class IInventory;
class ILocalizationService;
class IObjectiveHighlight;
class IObjectiveSystem;
class ISaveDataService;
class ISceneService;
class ITapAnimationService;
class MapTypeProvider;
class Objective;
class ProgressBar;
class SmallResourcePreview;
struct CameraFollowTargetConfig;

// The HUD panel of the current objective, and the pump of the objective system: it waits for
// the scene's registration, has the system pick and start the current objective, and after
// every completion plays its refresh clip, whose "UpdateObjective" event moves the system on
// while the panel is out of view. 2.2 s after the last objective it closes itself. While the
// current objective waits for a timed job, its row counts the seconds and then asks for the
// claim.
class ObjectiveDialog : public Dialog, public engine::IAnimationEventReceiver {
public:
    static constexpr float OBJECTIVE_ANIMATION_DELAY = 2.2F;  // real seconds
    static constexpr float kFirstMoveHighlightDelay = 1.0F;   // real seconds
    static constexpr float kRequirementsFadeDuration = 0.3F;
    static constexpr const char* kUpdateObjectiveEvent = "UpdateObjective";

    engine::Ref<engine::Text> currentObjectiveTitle;  // set in the template
    engine::Ref<engine::Text> progressBarText;
    engine::Ref<engine::Text> debugEventLabelText;
    engine::Ref<engine::Image> objectiveIcon;
    engine::Ref<engine::Image> secondaryIcon;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> tutorialClickTransform;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<Button> showObjectiveButton;
    engine::Ref<engine::AnimationPlayer> showObjectiveAnimation;
    engine::ClipTransition showTutorial;
    engine::ClipTransition showObjective;  // the refresh clip; carries the "UpdateObjective" event
    std::string objectiveShow;             // sound events
    std::string objectiveDone;
    std::string objectiveNew;
    engine::Ref<engine::Text> objectiveProgressText;
    engine::Ref<engine::Text> toolRequirementText;
    engine::Ref<engine::GameObject> toolRequirement;
    engine::Ref<engine::GameObject> toolCheckmark;
    engine::Ref<engine::GameObject> progressInfo;
    engine::Ref<engine::RectTransform> requirementTransform;
    engine::Ref<engine::CanvasGroup> requirementsCanvasGroup;
    engine::Ref<engine::Image> toolRequirementImage;
    engine::Ref<ProgressBar> objectiveProgressBar;
    engine::Ref<GameObjectPool> requirementPool;   // of SmallResourcePreview chips
    engine::Ref<IRepairDialogItems> repairDialog;  // set in the scene; only its gains are read
    engine::AssetRef<CameraFollowTargetConfig> cameraFollowTargetConfig;

    static void Describe(engine::Schema<ObjectiveDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematicsService, ICinematicEvents& cinematicEvents,
                   IConfigsService& configsService, IObjectiveSystem& objectiveSystem,
                   ISceneService& sceneService, ISaveDataService& saveDataService,
                   IInventory& inventory, IHarvestToolUpgrade& harvestToolUpgrade,
                   IObjectiveHighlight& objectiveHighlight, MapTypeProvider& mapTypeProvider,
                   ILocalizationService& localizationService, ICoroutineRunner& coroutineRunner,
                   ITapAnimationService& tapAnimationService, IInputService& inputService,
                   GuidanceEventsProvider& guidance, IGarageObjectivesService& garageObjectives,
                   IGarageProgressService& garageProgress);
    void ConstructClicks(ObjectivePanelClicks& panelClicks);

    // Waits for the scene's registration, then picks, starts and shows the current
    // objective. Callers start it and do not wait.
    engine::Task<void> UpdateObjective();
    // The refresh cycle after a completion; the assemble kind also calls it when its building
    // finishes on an already completed objective.
    void PlayRefreshObjectiveAnimation(bool showHint);
    // For the panel's clips.
    void HideRequirements();

    void Show();
    void Hide();
    void HideForTutorial();
    void ShowTutorialPopup();
    void ToggleDebugLabel(bool shown);
    engine::RectTransform* TutorialClickTransform() const { return tutorialClickTransform.Get(); }

    // Raised after an accepted press on the panel.
    engine::Event<> OnObjectiveClick;

    bool IsAllObjectivesCompleted() const { return isAllObjectivesCompleted_; }
    bool CanRefreshObjective() const { return canRefreshObjective_; }
    const std::vector<SmallResourcePreview*>& RequirementPreviews() const {
        return requirementPreviews_;
    }

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    void OnInit() override;
    void OnDestruct() override;

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnCompleted(Objective& objective);
    void CheckLastObjective();
    void RefreshProgress(Objective* objective);
    void RebuildRequirements();
    void ClearRequirements();
    void DisableRequirementRows();
    void ShowTimedJob(Objective& objective);
    void ShowClaim(const ObjectiveTimedJob& job);
    void ShowSecondsLeft(int secondsLeft);
    void OnToolLevelUpdated();
    void RequestRequirementsRefresh();
    void ShowRequirements(bool shown);
    void SetupToolRequirement(Objective& objective);
    void SetupShowObjectiveButton();
    void OnClick();
    void OnInputDirectionChanged(engine::Vector2 direction);
    void HighlightTarget(bool showHint);
    void ShowCurrentObjective();
    void RefreshDebugLabel();
    void PlayRefreshClip();
    bool CameraPanDisabled() const;
    bool DebugPanSkipEnabled() const;
    void PlaySound(const std::string& event);

    ICinematicsService* cinematicsService_ = nullptr;
    ICinematicEvents* cinematicEvents_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IObjectiveSystem* objectiveSystem_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IObjectiveHighlight* objectiveHighlight_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    ITapAnimationService* tapAnimationService_ = nullptr;
    IInputService* inputService_ = nullptr;
    GuidanceEventsProvider* guidance_ = nullptr;
    ObjectivePanelClicks* panelClicks_ = nullptr;
    std::optional<ObjectiveTimedJobReader> timedJobs_;
    // What the timed row and badge show now; reset whenever something else sets them.
    std::optional<ObjectiveTimedJob> shownJob_;
    engine::Color claimTextColor_{1, 1, 1, 1};  // the badge text's own, from the template

    engine::CancellationTokenSource updateObjectiveCts_;
    bool canRefreshObjective_ = true;
    engine::RoutineHandle cachedAsyncWait_;
    std::vector<SmallResourcePreview*> requirementPreviews_;
    bool isAllObjectivesCompleted_ = false;

    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription inputDirection_;
    engine::ScopedSubscription toolLevelUpdated_;
    engine::ScopedSubscription introStart_;
    engine::ScopedSubscription introEnd_;
    engine::ScopedSubscription progressUpdated_;
    engine::ScopedSubscription displayChanged_;
    engine::ScopedSubscription objectiveCompleted_;
    engine::ScopedSubscription resourceChanged_;
    engine::ScopedSubscription repairGain_;
    engine::ScopedSubscription buttonClick_;
};

}  // namespace game
