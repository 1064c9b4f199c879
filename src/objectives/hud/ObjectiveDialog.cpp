/*
 * Keeps the HUD panel in step with the objective system: title, icons, progress, requirement rows,
 * tool badge and timed job. Construct hides the panel, starts UpdateObjective, which waits until
 * objectives are registered, and subscribes to the events that refresh the parts. A completion
 * plays the refresh clip, whose animation event calls UpdateObjective, and a delayed check then
 * highlights the target or runs another round. canRefreshObjective_ admits one such round at a
 * time, while shownJob_ remembers the timed job on screen so that FixedUpdate redraws it on a
 * change. Delayed callbacks carry a lifetime watch, because the dialog may be destroyed before
 * they run.
 */
#include "objectives/hud/ObjectiveDialog.h"

#include <algorithm>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/WeaponConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "foundation/contracts/objectives/ObjectivePanelClicks.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/TimeHelper.h"
#include "objectives/IObjectiveHighlight.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/popups/SmallResourcePreview.h"
#include "objectives/tutorial/ObjectiveLevelEvents.h"
#include "persistence/records/GameSaveDataV2.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/core/ViewRefs.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/input/IInputService.h"

namespace game {

namespace {

// Looked up in the save's completed tutorials to decide whether UpdateObjective may show the panel
// itself.
constexpr const char* kMovementTutorial = "MovementTutorial";
// Compared with a squared length, so it stands for a direction about 0.00001 long. An input of
// (0.001, 0) squares to 0.000001 and counts as movement.
constexpr float kNoDirection = 1e-10F;

void ShowImage(engine::Image* image, const engine::AssetRef<engine::Sprite>& sprite) {
    if (image != nullptr) {
        image->SetSprite(sprite.Shared());
    }
}

}  // namespace

void ObjectiveDialog::Describe(engine::Schema<ObjectiveDialog>& s) {
    s.Field("currentObjectiveTitle", &ObjectiveDialog::currentObjectiveTitle);
    s.Field("progressBarText", &ObjectiveDialog::progressBarText);
    s.Field("debugEventLabelText", &ObjectiveDialog::debugEventLabelText);
    s.Field("objectiveIcon", &ObjectiveDialog::objectiveIcon);
    s.Field("secondaryIcon", &ObjectiveDialog::secondaryIcon);
    s.Field("canvasGroup", &ObjectiveDialog::canvasGroup);
    s.Field("tutorialClickTransform", &ObjectiveDialog::tutorialClickTransform);
    s.Field("progressBar", &ObjectiveDialog::progressBar);
    s.Field("showObjectiveButton", &ObjectiveDialog::showObjectiveButton);
    s.Field("showObjectiveAnimation", &ObjectiveDialog::showObjectiveAnimation);
    s.Field("showTutorial", &ObjectiveDialog::showTutorial);
    s.Field("showObjective", &ObjectiveDialog::showObjective);
    s.Field("objectiveShow", &ObjectiveDialog::objectiveShow);
    s.Field("objectiveDone", &ObjectiveDialog::objectiveDone);
    s.Field("objectiveNew", &ObjectiveDialog::objectiveNew);
    s.Field("objectiveProgressText", &ObjectiveDialog::objectiveProgressText);
    s.Field("toolRequirementText", &ObjectiveDialog::toolRequirementText);
    s.Field("toolRequirement", &ObjectiveDialog::toolRequirement);
    s.Field("toolCheckmark", &ObjectiveDialog::toolCheckmark);
    s.Field("progressInfo", &ObjectiveDialog::progressInfo);
    s.Field("requirementTransform", &ObjectiveDialog::requirementTransform);
    s.Field("requirementsCanvasGroup", &ObjectiveDialog::requirementsCanvasGroup);
    s.Field("toolRequirementImage", &ObjectiveDialog::toolRequirementImage);
    s.Field("objectiveProgressBar", &ObjectiveDialog::objectiveProgressBar);
    s.Field("requirementPool", &ObjectiveDialog::requirementPool);
    s.Field("repairDialog", &ObjectiveDialog::repairDialog);
    s.Field("cameraFollowTargetConfig", &ObjectiveDialog::cameraFollowTargetConfig);
}

void ObjectiveDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ObjectiveDialog::Construct);
    // Runs after Construct, which has already subscribed to the button, so OnClick has to test
    // panelClicks_ for null.
    instantiator.InjectMethod(*this, &ObjectiveDialog::ConstructClicks);
}

void ObjectiveDialog::ConstructClicks(ObjectivePanelClicks& panelClicks) {
    panelClicks_ = &panelClicks;
}

void ObjectiveDialog::Construct(
    ICinematicsService& cinematicsService, ICinematicEvents& cinematicEvents,
    IConfigsService& configsService, IObjectiveSystem& objectiveSystem, ISceneService& sceneService,
    ISaveDataService& saveDataService, IInventory& inventory,
    IHarvestToolUpgrade& harvestToolUpgrade, IObjectiveHighlight& objectiveHighlight,
    MapTypeProvider& mapTypeProvider, ILocalizationService& localizationService,
    ICoroutineRunner& coroutineRunner, ITapAnimationService& tapAnimationService,
    IInputService& inputService, GuidanceEventsProvider& guidance,
    IGarageObjectivesService& garageObjectives, IGarageProgressService& garageProgress) {
    cinematicsService_ = &cinematicsService;
    cinematicEvents_ = &cinematicEvents;
    configsService_ = &configsService;
    objectiveSystem_ = &objectiveSystem;
    sceneService_ = &sceneService;
    saveDataService_ = &saveDataService;
    inventory_ = &inventory;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    objectiveHighlight_ = &objectiveHighlight;
    mapTypeProvider_ = &mapTypeProvider;
    localizationService_ = &localizationService;
    coroutineRunner_ = &coroutineRunner;
    tapAnimationService_ = &tapAnimationService;
    inputService_ = &inputService;
    guidance_ = &guidance;
    // Must exist before UpdateObjective is started: its refresh ends in ShowTimedJob, which reads
    // timedJobs_ without testing it.
    timedJobs_.emplace(harvestToolUpgrade, garageObjectives, garageProgress);
    // The colour is taken before SetupToolRequirement can turn the text green or red. ShowClaim
    // puts it back.
    if (const engine::Text* text = toolRequirementText.Get()) {
        claimTextColor_ = text->GetColor();
    }
    // Hidden until its objective is shown, so a scene without objectives shows no panel.
    Hide();
    // Not awaited, since it may wait a long time for the scene to register its objectives and the
    // subscriptions below must not be held up by that.
    UpdateObjective().Forget();
    Subscribe();
}

void ObjectiveDialog::Subscribe() {
    // A scene change drops the whole set, this subscription included. Delays already running are
    // not stopped by it and rely on their own lifetime checks.
    sceneChange_ = {sceneService_->OnSceneChangeStarted(), [this] { Unsubscribe(); }};
    inputDirection_ = {inputService_->OnInputDirectionChanged(),
                       [this](engine::Vector2 direction) { OnInputDirectionChanged(direction); }};
    toolLevelUpdated_ = {harvestToolUpgrade_->OnToolLevelUpdated(),
                         [this] { OnToolLevelUpdated(); }};
    introStart_ = {cinematicEvents_->OnIntroCinematicStart(), [this] { Hide(); }};
    introEnd_ = {cinematicEvents_->OnIntroCinematicEnd(), [this] { Show(); }};
    progressUpdated_ = {objectiveSystem_->OnObjectiveProgressUpdated(),
                        [this](Objective& objective) { RefreshProgress(&objective); }};
    displayChanged_ = {objectiveSystem_->OnDisplayObjectiveChanged(), [this] {
                           RefreshDebugLabel();
                           SetupShowObjectiveButton();
                       }};
    objectiveCompleted_ = {objectiveSystem_->OnObjectiveCompleted(),
                           [this](Objective& objective) { OnCompleted(objective); }};
    // Resources can change many times in a frame, so the request is put off to the next frame
    // instead of rebuilding the rows on each change.
    resourceChanged_ = {inventory_->OnAnyResourceChanged(),
                        [this] { RequestRequirementsRefresh(); }};
    if (IRepairDialogItems* repair = repairDialog.Get()) {
        repairGain_ = {repair->OnResourceGain(), [this] { RequestRequirementsRefresh(); }};
    }
    if (Button* button = showObjectiveButton.Get()) {
        buttonClick_ = {button->OnClick, [this] { OnClick(); }};
    }
}

// Reached from a scene change, from OnDestruct and from OnDestroy, so it can run more than once
// for the same dialog. A subscription added in Subscribe needs its reset here.
void ObjectiveDialog::Unsubscribe() {
    sceneChange_.Reset();
    inputDirection_.Reset();
    toolLevelUpdated_.Reset();
    introStart_.Reset();
    introEnd_.Reset();
    progressUpdated_.Reset();
    displayChanged_.Reset();
    objectiveCompleted_.Reset();
    resourceChanged_.Reset();
    repairGain_.Reset();
    buttonClick_.Reset();
}

void ObjectiveDialog::OnInit() {
    Scene::Ready([this, alive = Watch()] {
        if (alive.Expired() || objectiveSystem_ == nullptr) {
            return;
        }
        // Marking the highlight as already given makes OnInputDirectionChanged return early. The
        // first move in this zone then starts no camera pan, even once the tutorial is completed.
        if (mapTypeProvider_->MapType() == MapType::TutorialZone &&
            !saveDataService_->LoadData<GameSaveDataV2>()->TutorialCompleted()) {
            objectiveHighlight_->SetObjectiveHighlighted(true);
        }
        if (!objectiveSystem_->IsObjectivesRegistered()) {
            engine::log::Warning("[ObjectiveDialog] " + gameObject()->Name() +
                                 ": the scene registered no objectives; the panel waits hidden");
        }
    });
}

void ObjectiveDialog::OnDestruct() {
    Dialog::OnDestruct();
    Unsubscribe();
    // Ends the wait in UpdateObjective, which would otherwise go on for objectives that may not
    // come.
    updateObjectiveCts_.Cancel();
}

void ObjectiveDialog::OnDestroy() {
    Unsubscribe();
    updateObjectiveCts_.Cancel();
    // The runner is null when the dialog is destroyed without having been injected.
    if (coroutineRunner_ != nullptr) {
        coroutineRunner_->Stop(cachedAsyncWait_);
    }
    Dialog::OnDestroy();
}

engine::Task<void> ObjectiveDialog::UpdateObjective() {
    if (objectiveSystem_ == nullptr) {
        co_return;
    }
    // The watch and the system pointer are copied to locals before the wait, so the polled
    // condition does not go through a dialog that may be destroyed meanwhile.
    const engine::LifetimeWatch alive = Watch();
    IObjectiveSystem* system = objectiveSystem_;
    co_await engine::WaitUntil([system] { return system->IsObjectivesRegistered(); },
                               updateObjectiveCts_.Token());
    // Members may be touched again only after this test.
    if (alive.Expired()) {
        co_return;
    }
    // The system moves on and starts its current objective before the display objective is read,
    // so the panel is filled from the state after the change.
    system->UpdateObjective();
    system->StartCurrentObjective();
    Objective* shown = system->GetDisplayObjective();
    if (shown == nullptr) {
        SetupShowObjectiveButton();
        Hide();
        co_return;
    }
    SetLabel(currentObjectiveTitle, shown->Name());
    // The objective's own sprite comes first, then the default from the decoration config. With
    // neither, the icon keeps what it showed before.
    if (!shown->primarySprite.Empty()) {
        ShowImage(objectiveIcon.Get(), shown->primarySprite);
    } else if (const auto database = configsService_->Database();
               database != nullptr && database->decorationConfig.Get() != nullptr) {
        ShowSprite(objectiveIcon.Get(), database->decorationConfig.Get()->objectiveDefaultSprite);
    }
    if (engine::Image* secondary = secondaryIcon.Get()) {
        const bool hasSecondary = !shown->secondarySprite.Empty();
        // Switched off when there is no second sprite, so the icon of the previous objective does
        // not linger.
        secondary->gameObject()->SetActive(hasSecondary);
        if (hasSecondary) {
            ShowImage(secondary, shown->secondarySprite);
        }
    }
    RefreshProgress(shown);
    PlaySound(objectiveNew);
    const auto& tutorials = saveDataService_->LoadData<GameSaveDataV2>()->completedTutorials;
    // Until the movement tutorial is in the save, the panel is filled but left as it was. The end
    // of the intro cinematic or ShowTutorialPopup can still reveal it.
    if (std::find(tutorials.begin(), tutorials.end(), kMovementTutorial) != tutorials.end()) {
        Show();
    }
}

void ObjectiveDialog::OnCompleted(Objective& objective) {
    ShowRequirements(false);
    PlayRefreshObjectiveAnimation(true);
    // Uses the objective from the event and not the current one, so the bar shows the values that
    // objective finished with.
    RefreshProgress(&objective);
    PlaySound(objectiveDone);
    CheckLastObjective();
}

void ObjectiveDialog::PlayRefreshObjectiveAnimation(bool showHint) {
    // The flag is cleared when a round begins and set again when its delayed check ends it, so
    // completions arriving in between start no second round.
    if (!canRefreshObjective_ || objectiveSystem_ == nullptr) {
        return;
    }
    Objective* current = objectiveSystem_->GetCurrentObjective();
    IGuidanceEvents* guidance = guidance_->Current;
    // Returns with the flag still set, so a later call can refresh once the guidance is over.
    if (guidance != nullptr && guidance->GuidanceInProgress() && current != nullptr &&
        current->CanBeBlockedByGuidance()) {
        return;
    }
    canRefreshObjective_ = false;
    SetupShowObjectiveButton();
    RebuildRequirements();
    if (isAllObjectivesCompleted_) {
        Close();
        return;
    }
    PlayRefreshClip();
    // By now the clip's event should have moved the system on, so the current objective is read
    // afresh. One that is already complete sends the panel through another round; otherwise the
    // round ends in HighlightTarget.
    coroutineRunner_->Delay(OBJECTIVE_ANIMATION_DELAY, [this, alive = Watch(), showHint] {
        if (alive.Expired()) {
            return;
        }
        Objective* now = objectiveSystem_->GetCurrentObjective();
        if (now == nullptr || !objectiveSystem_->IsObjectiveCompleted(now->Id())) {
            HighlightTarget(showHint);
            return;
        }
        // Has to be set before the call below, which would otherwise return at its first test.
        canRefreshObjective_ = true;
        PlayRefreshObjectiveAnimation(true);
    });
}

void ObjectiveDialog::CheckLastObjective() {
    if (objectiveSystem_->GetFirstNotCompletedObjective() != nullptr) {
        return;
    }
    PlayRefreshClip();
    // The flag is set only after the delay, which leaves the panel on screen while the clip plays.
    // A refresh that comes later finds it set and closes at once.
    coroutineRunner_->Delay(OBJECTIVE_ANIMATION_DELAY, [this, alive = Watch()] {
        if (alive.Expired()) {
            return;
        }
        isAllObjectivesCompleted_ = true;
        Close();
    });
}

// Without its clip the panel moves the system on at once, so no objective waits for ever.
void ObjectiveDialog::PlayRefreshClip() {
    engine::AnimationPlayer* player = showObjectiveAnimation.Get();
    // TransitionProblem returns a description of what is wrong, so an empty text means the clip
    // can be played.
    if (player == nullptr || engine::TransitionProblem(showObjective).size() > 0) {
        engine::log::Error("[ObjectiveDialog] " + gameObject()->Name() +
                           ": no refresh clip to play; the objective is updated at once");
        UpdateObjective().Forget();
        return;
    }
    // Stopped and played from the start, because CheckLastObjective can ask for the clip while
    // PlayRefreshObjectiveAnimation's run is still going. The update event is then passed again
    // from the beginning.
    player->StopAll();
    player->Play(showObjective, 0.0F, engine::FadeMode::FromStart);
}

bool ObjectiveDialog::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != kUpdateObjectiveEvent) {
        return false;
    }
    UpdateObjective().Forget();
    return true;
}

void ObjectiveDialog::RefreshProgress(Objective* objective) {
    if (objective == nullptr) {
        return;
    }
    const int collected = objective->PointsCollected();
    const int required = objective->GetPointsRequirement();
    // A requirement of zero would divide by zero, so the bar is left alone then. With 3 of 12
    // points it goes to 0.25.
    if (ProgressBar* bar = progressBar.Get(); bar != nullptr && required > 0) {
        bar->SetValue(static_cast<float>(collected) / static_cast<float>(required));
    }
    SetLabel(progressBarText, Extensions::ToFraction(collected, required));
    RebuildRequirements();
}

void ObjectiveDialog::RebuildRequirements() {
    Objective* current = objectiveSystem_->GetCurrentObjective();
    if (current == nullptr) {
        return;
    }
    // A done objective needs nothing more: its rows would already read the next level's or
    // the next job's needs.
    if (objectiveSystem_->IsObjectiveCompleted(current->Id())) {
        ClearRequirements();
        return;
    }
    const std::vector<ObjectiveResourcePack> rows = current->GetObjectiveRequirements();
    const int toolLevel = current->GetToolLevelRequirement();
    requirementPreviews_.clear();
    if (GameObjectPool* pool = requirementPool.Get()) {
        if (!rows.empty()) {
            requirementPreviews_ =
                pool->TakeLotAndDisableRest<SmallResourcePreview>(static_cast<int>(rows.size()));
            // Empty slots are removed so that the remaining previews fill up from the first row.
            // With three rows and one empty slot, two previews show rows 0 and 1, which is why the
            // loop is bounded by both sizes.
            requirementPreviews_.erase(
                std::remove(requirementPreviews_.begin(), requirementPreviews_.end(), nullptr),
                requirementPreviews_.end());
            for (std::size_t i = 0; i < requirementPreviews_.size() && i < rows.size(); ++i) {
                requirementPreviews_[i]->Setup(rows[i], *inventory_);
            }
        } else {
            // No rows are needed, so those left from an earlier objective are switched off.
            pool->DisableAll(true);
        }
    }
    // A tool level alone is enough to open the container, even without resource rows.
    const bool anyRequirement = !rows.empty() || toolLevel != 0;
    if (anyRequirement) {
        SetShown(progressInfo, false);
    }
    ShowRequirements(anyRequirement);
    // The order matters: this call clears shownJob_, so ShowTimedJob draws its widgets again over
    // the rows just set up. With the old value kept, an unchanged job would be skipped and the
    // requirement rows would stay in its place.
    SetupToolRequirement(*current);
    ShowTimedJob(*current);
}

void ObjectiveDialog::ClearRequirements() {
    // Forgotten so that the next timed job is drawn in full, even if it looks the same as the last
    // one.
    shownJob_.reset();
    DisableRequirementRows();
    SetShown(progressInfo, false);
    SetShown(toolRequirement, false);
    ShowRequirements(false);
}

void ObjectiveDialog::DisableRequirementRows() {
    requirementPreviews_.clear();
    if (GameObjectPool* pool = requirementPool.Get()) {
        pool->DisableAll(true);
    }
}

void ObjectiveDialog::FixedUpdate() {
    Objective* current =
        objectiveSystem_ != nullptr ? objectiveSystem_->GetCurrentObjective() : nullptr;
    // The time left is polled here on each physics step. A completed objective is passed over,
    // because ClearRequirements has emptied its widgets and this would fill them again.
    if (current != nullptr && !objectiveSystem_->IsObjectiveCompleted(current->Id())) {
        ShowTimedJob(*current);
    }
}

// The timed row and the claim badge take the place of the requirement rows. The widgets are
// set only when what they show changes; the bar follows every step.
void ObjectiveDialog::ShowTimedJob(Objective& objective) {
    const ObjectiveTimedJob job = timedJobs_->Read(objective);
    // The objective has no timed job to show, so the rows and badge stay as RebuildRequirements
    // set them.
    if (job.state == ObjectiveTimedJob::State::None) {
        return;
    }
    const bool running = job.state == ObjectiveTimedJob::State::Running;
    if (running) {
        if (ProgressBar* bar = objectiveProgressBar.Get()) {
            bar->DirectValue(job.fraction);
        }
    }
    if (shownJob_ && shownJob_->SameShown(job)) {
        return;
    }
    // A running row's next second changes only its label.
    const bool sameRow = running && shownJob_ && shownJob_->state == job.state &&
                         shownJob_->hidesBadge == job.hidesBadge;
    if (sameRow) {
        shownJob_ = job;
        ShowSecondsLeft(job.secondsLeft);
        return;
    }
    // The claim only borrows the badge: leaving it gives the badge back to the tool level.
    if (shownJob_ && shownJob_->state == ObjectiveTimedJob::State::Claim) {
        SetupToolRequirement(objective);
    }
    // Assigned after SetupToolRequirement, which clears it. The other way round, the next step
    // would take the job for a new one and draw it again.
    shownJob_ = job;
    // An idle job hides just the timer. The requirement rows stay, since they are switched off
    // further down.
    if (job.state == ObjectiveTimedJob::State::Idle) {
        SetShown(progressInfo, false);
        return;
    }
    DisableRequirementRows();
    SetShown(progressInfo, running);
    if (running) {
        // Without hidesBadge the tool level badge remains next to the running timer.
        if (job.hidesBadge) {
            SetShown(toolRequirement, false);
        }
        ShowSecondsLeft(job.secondsLeft);
        return;
    }
    ShowClaim(job);
}

void ObjectiveDialog::ShowSecondsLeft(int secondsLeft) {
    SetLabel(objectiveProgressText,
             Helper::Time().SecondsToFormattedTime(secondsLeft, *localizationService_));
}

void ObjectiveDialog::ShowClaim(const ObjectiveTimedJob& job) {
    SetShown(toolRequirement, true);
    SetShown(toolCheckmark, false);
    if (engine::Text* text = toolRequirementText.Get()) {
        text->SetText(localizationService_->GetLocalizedString("CLAIM"));
        // The tool level may have left the text green or red, so the original colour is restored
        // for the claim.
        text->SetColor(claimTextColor_);
    }
    // An address is preferred to a direct sprite. The reference is dereferenced in the other
    // branch, where it is known not to be null.
    if (!job.spriteAddress.empty() || job.sprite == nullptr) {
        ShowSprite(toolRequirementImage.Get(), job.spriteAddress);
    } else {
        ShowImage(toolRequirementImage.Get(), *job.sprite);
    }
}

void ObjectiveDialog::OnToolLevelUpdated() {
    Objective* current = objectiveSystem_->GetCurrentObjective();
    // The badge of a completed objective has been cleared and must not come back. For an open one
    // the badge changes at once, while the rows follow on the next frame.
    if (current != nullptr && !objectiveSystem_->IsObjectiveCompleted(current->Id())) {
        SetupToolRequirement(*current);
    }
    RequestRequirementsRefresh();
}

void ObjectiveDialog::HideRequirements() {
    ShowRequirements(false);
}

void ObjectiveDialog::ShowRequirements(bool shown) {
    if (engine::RectTransform* container = requirementTransform.Get()) {
        container->gameObject()->SetActive(shown);
    }
    if (engine::CanvasGroup* group = requirementsCanvasGroup.Get()) {
        // A fade still running from an earlier call is ended first, or two tweens would pull the
        // alpha in opposite directions.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(group));
        engine::DoFade(*group, shown ? 1.0F : 0.0F, kRequirementsFadeDuration);
    }
}

void ObjectiveDialog::RequestRequirementsRefresh() {
    // Stopping the earlier request merges a burst into one rebuild: ten resource changes in a
    // frame leave one callback waiting.
    coroutineRunner_->Stop(cachedAsyncWait_);
    cachedAsyncWait_ = coroutineRunner_->SkipFrame([this, alive = Watch()] {
        engine::RectTransform* container = requirementTransform.Get();
        // Tested when the callback runs and not when it was requested, since the container may
        // have been hidden or the dialog destroyed in that frame.
        if (!alive.Expired() && container != nullptr && container->gameObject()->ActiveSelf()) {
            RebuildRequirements();
        }
    });
}

void ObjectiveDialog::SetupToolRequirement(Objective& objective) {
    // The badge is about to be redrawn, so shownJob_ no longer matches the screen. Clearing it
    // lets ShowTimedJob put a claim back on its next run.
    shownJob_.reset();
    const int level = objective.GetToolLevelRequirement();
    if (level == 0) {
        SetShown(toolRequirement, false);
        return;
    }
    SetShown(toolRequirement, true);
    const auto tool = configsService_->HarvestingToolConfig();
    // The required level is used directly as the index, so level 3 reads levels[3] and needs at
    // least four entries. Raising it to 1 first keeps a negative level from becoming a huge
    // unsigned index. Out of range, the image keeps its sprite.
    const auto index = static_cast<std::size_t>(std::max(level, 1));
    if (tool != nullptr && index < tool->levels.size()) {
        ShowSprite(toolRequirementImage.Get(), tool->levels[index].weaponSprite);
    }
    // With level 3 required, a level 2 tool gives red text and no checkmark; level 3 or above
    // gives green text with it.
    const bool reached = harvestToolUpgrade_->GetToolLevel() >= level;
    if (engine::Text* text = toolRequirementText.Get()) {
        TextValues values;
        values[0] = std::to_string(level);
        text->SetText(localizationService_->GetLocalizedString("LEVEL_INDEX", values));
        text->SetColor(reached ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
    }
    SetShown(toolCheckmark, reached);
}

void ObjectiveDialog::SetupShowObjectiveButton() {
    if (Button* button = showObjectiveButton.Get()) {
        button->gameObject()->SetActive(objectiveSystem_->GetCurrentObjective() != nullptr);
    }
}

void ObjectiveDialog::OnClick() {
    // A click during a camera pan or a tap animation is dropped whole: nothing is shown and no
    // click event is raised.
    if (cinematicsService_->IsCameraPanning() || tapAnimationService_->IsEnabled()) {
        return;
    }
    ShowCurrentObjective();
    // Raised even when ShowCurrentObjective declined, for instance while a cinematic is showing,
    // so listeners learn of the click and not of a pan.
    OnObjectiveClick.Raise();
    if (panelClicks_ != nullptr) {
        panelClicks_->Raise();
    }
}

void ObjectiveDialog::OnInputDirectionChanged(engine::Vector2 direction) {
    // These exits leave the subscription in place, so a later movement is tested again once the
    // conditions have changed.
    if (mapTypeProvider_->MapType() == MapType::Expedition ||
        direction.SqrMagnitude() < kNoDirection || objectiveHighlight_->IsObjectiveHighlighted() ||
        !saveDataService_->LoadData<GameSaveDataV2>()->TutorialCompleted()) {
        return;
    }
    objectiveHighlight_->SetObjectiveHighlighted(true);
    // The first accepted movement ends the listening, so this pan is offered once per
    // subscription.
    inputDirection_.Reset();
    coroutineRunner_->Delay(kFirstMoveHighlightDelay, [this, alive = Watch()] {
        // Checked after the delay and not before it, because the settings and the open dialogs can
        // change while it runs.
        if (alive.Expired() || CameraPanDisabled() || DebugPanSkipEnabled()) {
            return;
        }
        if (IUIManager* ui = GetUIManager(); ui != nullptr && ui->AnyFullScreenDialogOpen()) {
            return;
        }
        ShowCurrentObjective();
    });
}

void ObjectiveDialog::HighlightTarget(bool showHint) {
    // Reopens refreshing before any return below. Left closed, it would make the panel ignore the
    // next completion.
    canRefreshObjective_ = true;
    Objective* current = objectiveSystem_->GetCurrentObjective();
    if (current == nullptr) {
        return;
    }
    RefreshDebugLabel();
    // The debug label has been brought up to date by now, so these conditions hold back only the
    // camera pan.
    if (!showHint || CameraPanDisabled() || !current->PanCameraOnObjectiveStart()) {
        return;
    }
    coroutineRunner_->Delay(current->PanDelay(), [this, alive = Watch()] {
        if (!alive.Expired()) {
            ShowCurrentObjective();
        }
    });
}

// The current objective shows itself, unless every objective is done, a pan is under way or
// a cinematic holds the screen.
void ObjectiveDialog::ShowCurrentObjective() {
    if (objectiveSystem_->GetFirstNotCompletedObjective() == nullptr ||
        cinematicsService_->IsCameraPanning() || cinematicsService_->IsShowingCinematic()) {
        return;
    }
    if (Objective* current = objectiveSystem_->GetCurrentObjective()) {
        current->OnObjectiveClicked();
    }
}

void ObjectiveDialog::RefreshDebugLabel() {
    Objective* current = objectiveSystem_->GetCurrentObjective();
    if (current == nullptr) {
        SetLabel(debugEventLabelText, "");
        return;
    }
    const ObjectiveLevelEvents* events = current->LevelEvents();
    SetLabel(debugEventLabelText, events == nullptr
                                      ? std::string("Event: ??")
                                      : "Event: " + std::to_string(events->CompleteLevel()));
}

void ObjectiveDialog::ToggleDebugLabel(bool shown) {
    if (engine::Text* label = debugEventLabelText.Get()) {
        label->gameObject()->SetActive(shown);
    }
}

bool ObjectiveDialog::CameraPanDisabled() const {
    return configsService_->RemoteGameConfig().disableObjectiveCameraPan;
}

bool ObjectiveDialog::DebugPanSkipEnabled() const {
    return DebugDialog::IsObjectiveCameraPanSkipEnabled();
}

void ObjectiveDialog::Show() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0F);
    }
    // Played on each call, even when the panel was already visible.
    PlaySound(objectiveShow);
}

void ObjectiveDialog::Hide() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Only the alpha changes. The object stays active, so its updates and subscriptions keep
        // the hidden panel current until Show.
        group->SetAlpha(0.0F);
    }
}

void ObjectiveDialog::HideForTutorial() {
    Hide();
}

void ObjectiveDialog::ShowTutorialPopup() {
    Show();
    engine::AnimationPlayer* player = showObjectiveAnimation.Get();
    // Without a playable clip the panel is still shown, just without the tutorial animation.
    if (player != nullptr && engine::TransitionProblem(showTutorial).empty()) {
        player->Play(showTutorial, 0.0F, engine::FadeMode::FromStart);
    }
}

void ObjectiveDialog::PlaySound(const std::string& event) {
    // A sound field left empty in the data means silence.
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !event.empty()) {
        sounds->Play2D(event);
    }
}

}  // namespace game
